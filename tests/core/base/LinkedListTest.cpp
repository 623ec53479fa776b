/*
 * Checks LinkedList, which owns its records and links them through pointers inside the records
 * themselves. Both tests edit a list of letters and read it back with spell, which compares the
 * forward order with the backward links, the count and the last record, so that a half-updated
 * link shows soon after the edit that caused it.
 */
#include "core/base/LinkedList.h"
#include "tests/support/TestSupport.h"

#include <span>
#include <string>
#include <vector>

namespace {

struct Letter : ListLinks<Letter> {
    explicit Letter(char c) : value(c) {}
    char value;
};

/// The letters in order, after checking that the backward links and the count tell the same story.
std::string spell(const LinkedList<Letter>& list)
{
    std::string forward, backward;
    for (const Letter& letter : list)
        forward += letter.value;
    for (const Letter* letter = list.last(); letter; letter = letter->anterior)
        backward.insert(0, 1, letter->value);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(list.size(), countFrom(list.first()));
    EXPECT_EQ(list.last(), lastFrom(list.first()));
    return forward;
}

} // namespace

TEST(LinkedList, StaysConsistentThroughEveryEdit)
{
    LinkedList<Letter> list;
    list.reverse();
    EXPECT_EQ(spell(list), "");

    Letter* c = list.append(std::make_unique<Letter>('c'));
    // Each insertion goes directly before c, so a and then b give a, b, c.
    Letter* a = list.insertBefore(c, std::make_unique<Letter>('a'));
    Letter* b = list.insertBefore(c, std::make_unique<Letter>('b'));
    Letter* d = list.append(std::make_unique<Letter>('d'));
    EXPECT_EQ(spell(list), "abcd");

    list.reverse();
    EXPECT_EQ(spell(list), "dcba");
    list.reorder(std::array{b, d, a, c});
    EXPECT_EQ(spell(list), "bdac");

    // erase returns the record that followed: d after b, null after c, which was the last, and
    // null for null. The pointers b and c dangle from here on.
    EXPECT_EQ(list.erase(b), d);
    EXPECT_EQ(list.erase(c), nullptr);
    EXPECT_EQ(list.erase(nullptr), nullptr);
    EXPECT_EQ(spell(list), "da");

    LinkedList<Letter> other;
    other.append(list.take(a));
    EXPECT_EQ(spell(list), "d");
    // The assignment drops the d still in `list` and leaves `other` empty.
    list = std::move(other);
    EXPECT_EQ(spell(list), "a");
    EXPECT_EQ(spell(other), "");
}

TEST(LinkedList, TakesOverARunOfRecordsLinkedInSlices)
{
    const struct {
        std::string before;
        std::string run;
        std::size_t slice;
    } cases[] = {
        {"", "a", 1}, {"", "abcdefg", 3}, {"xy", "abcdefg", 2}, {"xy", "", 2}, {"x", "abcdefg", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + "+" + c.run);
        LinkedList<Letter> list;
        for (const char letter : c.before)
            list.append(std::make_unique<Letter>(letter));
        std::vector<Letter*> run;
        for (const char letter : c.run)
            run.push_back(new Letter(letter));
        std::vector<std::pair<std::size_t, std::size_t>> slices;
        // The slices in reverse order, as threads may finish.
        list.append(std::span<Letter* const>(run), [&](std::size_t size, auto&& link) {
            // Works from the back: seven letters in slices of 3 give 4 to 7, 1 to 4 and 0 to 1.
            // exchange hands out the old end while moving `end` to `begin`, so the loop finishes
            // at 0.
            for (std::size_t end = size; end > 0;) {
                const std::size_t begin = end - std::min(end, c.slice);
                link(begin, end);
                slices.emplace_back(begin, std::exchange(end, begin));
            }
        });
        EXPECT_EQ(spell(list), c.before + c.run);
        // Rounds up: 7 letters by 3 make 3 slices, and an empty run makes none.
        EXPECT_EQ(slices.size(), (c.run.size() + c.slice - 1) / c.slice);
        // One more append shows that the run left the end of the list ready for further records.
        list.append(std::make_unique<Letter>('z'));
        EXPECT_EQ(spell(list), c.before + c.run + "z");
    }
}
