#pragma once

#include "platform/base/Unicode.h"

#include <algorithm>
#include <array>
#include <type_traits>

/// A text field of N units inside a record: at most N - 1 units of text, then zeros to the end of the field.
/// Because the tail is always zero, plain copies and comparisons never see stale text.
template <class Char, std::size_t N>
class BasicFixedText {
public:
    using View = std::basic_string_view<Char>;
    static constexpr std::size_t capacity = N - 1;

    constexpr BasicFixedText() = default;
    BasicFixedText(View text) { assign(text); }
    BasicFixedText(const Char* text) { assign(text ? View(text) : View()); }
    BasicFixedText(const QString& text)
    {
        if constexpr (std::is_same_v<Char, char>)
            assign(toUtf8(text));
        else
            assign(toView(text));
    }

    /// Takes `text` up to its first zero, cut to the capacity without splitting a character.
    void assign(View text)
    {
        text = text.substr(0, text.find(Char{}));
        if (text.size() > capacity)
            text = cutText(text, capacity);
        if (!text.empty())
            View::traits_type::move(units_.data(), text.data(), text.size());
        std::fill(units_.begin() + text.size(), units_.end(), Char{});
    }

    void clear() { units_.fill(Char{}); }
    bool empty() const { return units_[0] == Char{}; }
    const Char* c_str() const { return units_.data(); }
    View view() const { return units_.data(); }

    QString toQString() const
    {
        if constexpr (std::is_same_v<Char, char>)
            return fromNarrow(view());
        else
            return QStringView(view()).toString();
    }

    /// The whole field, zero tail included.
    const std::array<Char, N>& units() const { return units_; }

    friend bool operator==(const BasicFixedText&, const BasicFixedText&) = default;

private:
    std::array<Char, N> units_{};
};

/// UTF-16 field.
template <std::size_t N>
using FixedText = BasicFixedText<char16_t, N>;

/// 8-bit field; texts assigned from a QString are stored as UTF-8.
template <std::size_t N>
using FixedNarrowText = BasicFixedText<char, N>;
