/*
 * Drives the prompts for points, single entities and selection sets with scripted user actions.
 * Each case fills the queue user.actions, calls one aced function and compares its result code and
 * what it delivered. The tests share one small drawing, and entities are named by their place in
 * it, so the order in which the constructor appends them matters.
 */
#include "platform/arx/UserInput.h"
#include "platform/arx/AcDbLine.h"
#include "platform/arx/AcDbPoint.h"
#include "tests/support/HostTest.h"

namespace {

/// Two level lines, a dot, and a hidden line across them all.
class UserInput : public HostTest {
protected:
    // The indexes used below follow from this order: 0 is the line at y 0, 1 the line at y 5, 2
    // the dot and 3 the line on the frozen layer. A new entity belongs at the end, or the expected
    // numbers shift.
    UserInput()
    {
        addLayer("FROZEN", 1, [](auto& layer) { layer.frozen = true; });
        append(std::make_unique<AcDbLine>(CadPoint{0, 0, 0}, CadPoint{10, 0, 0}));
        append(std::make_unique<AcDbLine>(CadPoint{0, 5, 0}, CadPoint{20, 5, 0}));
        append(std::make_unique<AcDbPoint>(CadPoint{30, 30, 0}));
        append(std::make_unique<AcDbLine>(CadPoint{5, -9, 0}, CadPoint{5, 40, 0}), "FROZEN");
    }

    // Gives 4, the number of entities, for a name that is not in the drawing, so it cannot be
    // mistaken for a real index.
    int indexOf(EntityName name) const
    {
        return static_cast<int>(std::ranges::find(entities(), acdbGetObjectId(name)) - entities().begin());
    }
};

TEST_F(UserInput, PointsAreTypedOrClickedAndNonsenseIsAskedAgain)
{
    // With a decimal comma in the locale, "1.5,-2" must still be read as 1.5 and -2.
    const DecimalCommaLocale locale;
    const struct {
        std::deque<UserAction> actions;
        int result;
        CadPoint point;
    } cases[] = {
        {{"1.5,-2"}, RTNORM, {1.5, -2, 0}},
        {{Click{{7, 8, 0}, 1}}, RTNORM, {7, 8, 0}},
        {{"1", "1,2,3,4", "1,x", "1m,2", "nan,0", ",", "+1,.5,3e2"}, RTNORM, {1, 0.5, 300}},
        {{""}, RTNONE, {}},
        {{Escape{}}, RTCAN, {}},
    };
    for (const auto& [actions, result, expected] : cases) {
        user.actions = actions;
        CadPoint point{};
        EXPECT_EQ(acedGetPoint({}, "\nPoint:", point), result);
        EXPECT_EQ(point, expected);
        // Every action but the last is nonsense that costs one error message, so seven actions
        // give six. Taking the errors out with exchange lets the next case start from none.
        EXPECT_EQ(std::exchange(user.errors, {}).size(), std::ssize(actions) - 1);
    }
}

TEST_F(UserInput, OneEntityIsPickedByTheNearestVisibleOutline)
{
    // At (5, 2) the lines are 2 and 3 away, so 0 wins; at (5, 2.5) both are 2.5 away and the later
    // one wins. The frozen line runs right through these clicks yet is never picked, nor is it the
    // last entity for "_l". At (15, 0) both lines are 5 away, beyond the click's reach of 4.
    const struct {
        UserAction action;
        int result;
        int entity = -1;
    } cases[] = {
        {Click{{5, 2, 0}, 4}, RTNORM, 0},
        {Click{{5, 3, 0}, 4}, RTNORM, 1},
        {Click{{5, 2.5, 0}, 4}, RTNORM, 1},
        {"30.1,30", RTNORM, 2},
        {"_l", RTNORM, 2},
        {Click{{15, 0, 0}, 4}, RTERROR},
        {Click{{5, 20, 0}, 4}, RTERROR},
        {"", RTNONE},
        {Escape{}, RTCAN},
    };
    for (const auto& [action, result, entity] : cases) {
        user.actions = {action};
        EntityName name;
        CadPoint picked{};
        EXPECT_EQ(acedEntSel("\nPick:", name, picked), result) << qPrintable(commandLine.text);
        EXPECT_EQ(result == RTNORM ? indexOf(name) : -1, entity) << qPrintable(commandLine.text);
    }
}

TEST_F(UserInput, SelectionSetsCollectEachEntityOnceInTheOrderChosen)
{
    const struct {
        std::deque<UserAction> actions;
        int result;
        std::vector<int> entities;
    } cases[] = {
        {{"all "}, RTNORM, {0, 1, 2}},     {{"last", "15,5", "all", ""}, RTNORM, {2, 1, 0}},
        {{"-2,-2 15,10 "}, RTNORM, {0}},   {{"15,10 -2,-2 "}, RTNORM, {0, 1}},
        {{"w 15,10 -2,-2 "}, RTNORM, {0}}, {{"c 2,2 8,8 "}, RTNORM, {1}},
        {{"c 12,-2 40,2 "}, RTERROR, {}},  {{""}, RTERROR, {}},
        {{"all", Escape{}}, RTCAN, {}},    {{"all w 0,0", Escape{}}, RTCAN, {}},
    };
    for (const auto& [actions, result, expected] : cases) {
        // The first action of a case must be text, because std::get throws for a click or an
        // Escape.
        SCOPED_TRACE(qPrintable(std::get<QString>(actions.front())));
        user.actions = actions;
        SelectionSet set;
        EXPECT_EQ(acedSSGet(set), result);
        std::vector<int> found;
        for (EntityName name; acedSSName(set, static_cast<int>(found.size()), name) == RTNORM;)
            found.push_back(indexOf(name));
        EXPECT_EQ(found, expected);
    }
}

TEST_F(UserInput, AFreedSetIsUnknownEvenAfterAnotherIsMade)
{
    const SelectionSetName freed = createSelectionSet(entities());
    int length = 0;
    EntityName name;
    EXPECT_EQ(acedSSLength(freed, length), RTNORM);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(acedSSName(freed, -1, name), RTERROR);
    EXPECT_EQ(acedSSFree(freed), RTNORM);

    // The new set is made before the old name is tried again, so that a name given out twice would
    // be caught.
    const SelectionSetName next = createSelectionSet(entities());
    EXPECT_EQ(acedSSLength(freed, length), RTERROR);
    EXPECT_EQ(acedSSFree(freed), RTERROR);
    EXPECT_EQ(acedSSFree(next), RTNORM);
}

} // namespace
