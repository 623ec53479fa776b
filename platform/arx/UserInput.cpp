/*
 * Turns what the user clicks or types into points, numbers, keywords, texts and sets of entities.
 * The requests go through askUntil(), which asks the command interpreter again until the caller's
 * accept function takes the answer; that function sees neither an Escape nor a bare Enter.
 * Selector repeats such a dialogue and asks for corners from inside its accept function, and
 * acedSSGet() stores what it gathered as a selection set.
 */
#include "platform/arx/UserInput.h"

#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/CommandLine.h"
#include "platform/arx/Picking.h"
#include "platform/arx/View.h"
#include "platform/base/NumberText.h"

#include <QRegularExpression>

#include <unordered_set>

namespace {

/// A typed point picks within this share of the current view, about as a click does.
constexpr double kTypedReach = 0.005;

std::optional<double> toNumber(const QString& text)
{
    // The whole text must match before it is parsed: "5.", ".5" and "-1e3" pass, while "nan",
    // "12mm" and the empty part of "1,,2" give no number.
    static const QRegularExpression wholeNumber(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$)");
    return wholeNumber.match(text).hasMatch() ? parseDouble(text) : std::nullopt;
}

std::optional<Click> toClick(const UserAction& action)
{
    if (const auto* click = std::get_if<Click>(&action))
        return *click;
    // Escape must be ruled out before the call, as askUntil() does, because std::get throws unless
    // the action holds text.
    const QStringList coordinates = std::get<QString>(action).split(u',');
    if (coordinates.size() < 2 || coordinates.size() > 3)
        return std::nullopt;
    // Z stays 0 when only x and y are typed. In a view 200 wide and 100 high the reach is 0.005 *
    // 200 = 1.
    Click click{{}, kTypedReach * std::max(currentView().width, currentView().height)};
    for (qsizetype axis = 0; axis < coordinates.size(); ++axis) {
        const std::optional<double> value = toNumber(coordinates[axis]);
        if (!value)
            return std::nullopt;
        click.point[axis] = *value;
    }
    return click;
}

bool isKeyword(const UserAction& action, const QString& keyword)
{
    const auto* text = std::get_if<QString>(&action);
    // "_w" becomes "w", a start of "Window". A click or a lone "_" leaves an empty start, which
    // must be refused because every keyword starts with the empty text.
    const QString start = text ? text->mid(text->startsWith(u'_') ? 1 : 0) : QString();
    return !start.isEmpty() && keyword.startsWith(start, Qt::CaseInsensitive);
}

/// Repeats the prompt until `accept(action)` takes an answer, or the user gives none.
template <class Accept>
int askUntil(const Prompt& prompt, const QString& expected, Accept accept)
{
    const CommandInterpreter::Dialogue dialogue;
    for (;;) {
        const UserAction action = commandInterpreter().ask(prompt);
        if (std::holds_alternative<Escape>(action))
            return RTCAN;
        if (const auto* text = std::get_if<QString>(&action); text && text->isEmpty())
            return RTNONE;
        if (accept(action))
            return RTNORM;
        commandInterpreter().reject("Expected " + expected + u'.');
    }
}

int askPoint(const Prompt& prompt, CadPoint& point)
{
    return askUntil(prompt, "a point", [&](const UserAction& action) {
        const std::optional<Click> click = toClick(action);
        if (click)
            point = click->point;
        return click.has_value();
    });
}

ObjectId lastEntity()
{
    const std::vector<ObjectId> all = visibleEntities();
    return all.empty() ? ObjectId{} : all.back();
}

/// The dialogue of acedSSGet().
class Selector {
public:
    /// False when the user cancels.
    bool run()
    {
        const CommandInterpreter::Dialogue dialogue;
        int result = RTNORM;
        // An accepted action gives RTNORM and the prompt returns. An Escape at a corner prompt is
        // seen inside take() and not in this result, so cancelled_ has to end the loop too.
        while (result == RTNORM && !cancelled_) {
            result =
                askUntil({"\nSelect objects:", Prompt::kEntity}, "a point, Window, Crossing, Last or All",
                         [this](const UserAction& action) { return take(action); });
        }
        // Only a bare Enter at the main prompt gives RTNONE. After an Escape the result is RTCAN,
        // or RTNORM if it came at a corner.
        return result == RTNONE;
    }

    std::vector<ObjectId> selected;

private:
    enum class BoxRule { kInside, kCrossing, kByDirection };

    // True means that the action was understood, even if it selected nothing; false makes
    // askUntil() refuse it and ask again.
    bool take(const UserAction& action)
    {
        if (isKeyword(action, "All"))
            add(visibleEntities());
        else if (isKeyword(action, "Last"))
            add({lastEntity()});
        else if (isKeyword(action, "Window"))
            takeBox(BoxRule::kInside);
        else if (isKeyword(action, "Crossing"))
            takeBox(BoxRule::kCrossing);
        else if (const std::optional<Click> click = toClick(action))
            takeClick(*click);
        else
            return false;
        return true;
    }

    void takeClick(const Click& click)
    {
        if (const ObjectId picked = entityNear(click.point, click.reach))
            add({picked});
        else
            takeBoxFrom(click.point, BoxRule::kByDirection);
    }

    void takeBox(BoxRule rule)
    {
        CadPoint corner{};
        if (answered(acedGetPoint({}, "\nFirst corner:", corner)))
            takeBoxFrom(corner, rule);
    }

    void takeBoxFrom(const CadPoint& corner, BoxRule rule)
    {
        CadPoint opposite{};
        if (!answered(askCorner(corner, "\nOpposite corner:", opposite)))
            return;
        // From a first corner at x = 8 to an opposite one at x = 3 the box selects by crossing,
        // since 3 < 8. Equal x values count as left to right.
        const bool crossing =
            rule == BoxRule::kByDirection ? opposite[0] < corner[0] : rule == BoxRule::kCrossing;
        const PlanBox box = PlanBox::between(corner, opposite);
        add(crossing ? entitiesCrossing(box) : entitiesInside(box));
    }

    bool answered(int result)
    {
        // Escape at a corner cancels the whole selection; a bare Enter drops just this box and
        // leads back to the main prompt.
        cancelled_ = result == RTCAN;
        return result == RTNORM;
    }

    void add(const std::vector<ObjectId>& found)
    {
        for (const ObjectId id : found) {
            // "Last" in an empty drawing brings a null id, which is skipped. An entity found twice
            // is kept once, at its first place: 3, 5 and then 5, 7 give 3, 5, 7.
            if (id && known_.insert(id.number).second)
                selected.push_back(id);
        }
        acutPrintf("\n%zu selected.", selected.size());
    }

    std::unordered_set<std::uint32_t> known_;
    bool cancelled_ = false;
};

} // namespace

int acedGetString(bool allowBlanks, const QString& prompt, QString& text)
{
    QString answer;
    const int result =
        askUntil({.text = prompt, .allowBlanks = allowBlanks}, "a text", [&](const UserAction& action) {
            const auto* typed = std::get_if<QString>(&action);
            if (typed)
                answer = *typed;
            return typed != nullptr;
        });
    // A bare Enter comes back as RTNONE with the answer still empty, and turns into RTNORM below.
    if (result == RTCAN)
        return RTCAN;
    text = answer;
    return RTNORM;
}

int acedGetPoint(const std::optional<CadPoint>& base, const QString& prompt, CadPoint& point)
{
    return askPoint({prompt, Prompt::kPoint, base}, point);
}

int acedEntSel(const QString& prompt, EntityName& entity, CadPoint& pickedPoint)
{
    std::optional<Click> click;
    const int result = askUntil({prompt, Prompt::kEntity}, "a point or Last", [&](const UserAction& action) {
        click = toClick(action);
        return click || isKeyword(action, "Last");
    });
    if (result != RTNORM)
        return result;
    // Each answer sets click anew, so an empty one after RTNORM means that "Last" was typed.
    const ObjectId picked = click ? entityNear(click->point, click->reach) : lastEntity();
    if (!picked)
        return RTERROR;
    entity = acdbGetAdsName(picked);
    pickedPoint = click ? click->point : CadPoint{};
    return RTNORM;
}

int acedSSGet(SelectionSetName& set)
{
    Selector selector;
    if (!selector.run())
        return RTCAN;
    if (selector.selected.empty())
        return RTERROR;
    set = createSelectionSet(std::move(selector.selected));
    return RTNORM;
}

int askCorner(const CadPoint& base, const QString& prompt, CadPoint& corner)
{
    return askPoint({prompt, Prompt::kCorner, base}, corner);
}

int askNumber(const QString& prompt, double& number)
{
    return askUntil({prompt}, "a number", [&](const UserAction& action) {
        const auto* text = std::get_if<QString>(&action);
        const std::optional<double> value = text ? toNumber(*text) : std::nullopt;
        number = value.value_or(number);
        return value.has_value();
    });
}

int askKeyword(const QString& prompt, const QStringList& keywords, QString& keyword)
{
    return askUntil({prompt}, keywords.join(" or "), [&](const UserAction& action) {
        // The first match wins, so the order of the list settles an ambiguous start: with "Close"
        // before "Copy", "c" gives "Close".
        for (const QString& candidate : keywords) {
            if (isKeyword(action, candidate)) {
                keyword = candidate;
                return true;
            }
        }
        return false;
    });
}
