/*
 * Lets a test drive host commands against an empty drawing without a user. The test queues actions
 * in `user`, runs a line through the interpreter, and then reads the entities or the captured
 * command line. The destructor checks the host's counters and the queue, so whatever a test leaves
 * open fails that test itself.
 */
#pragma once

#include "platform/arx/AcApDocManager.h"
#include "platform/arx/CommandInterpreter.h"
#include "platform/arx/DrawingDatabase.h"
#include "platform/arx/SelectionSet.h"
#include "platform/arx/View.h"
#include "tests/support/TestSupport.h"

#include <deque>

/// Answers the host's prompts with prepared actions, and fails the test on one too many.
struct ScriptedUser : InputSource {
    std::deque<UserAction> actions;
    QStringList errors;

    UserAction waitForAction(const Prompt& prompt) override
    {
        if (actions.empty()) {
            ADD_FAILURE() << "Unexpected prompt: " << qPrintable(prompt.text);
            return Escape{};
        }
        const UserAction action = actions.front();
        actions.pop_front();
        return action;
    }

    void errorReported(const QString& text) override { errors.append(text); }
};

/// Starts with an empty drawing, and checks at the end that locks, resource handles and selection sets
/// balance.
class HostTest : public testing::Test {
protected:
    HostTest()
    {
        // Held for the constructor's body only, so the test itself starts without a lock of the
        // fixture's.
        const DocumentLock lock;
        database.clear();
        acedSetCurrentView({});
    }

    ~HostTest() override
    {
        EXPECT_EQ(documentManager().lockCount(), 0);
        EXPECT_EQ(documentManager().resourceHandleCount(), 0);
        EXPECT_EQ(documentManager().violationCount(), expectedViolations);
        EXPECT_EQ(selectionSetCount(), 0);
        EXPECT_TRUE(user.actions.empty()) << "A prepared answer was never asked for";
    }

    /// `prepare` can set the layer's state.
    ObjectId addLayer(
        const QString& name, int colorIndex = 7,
        const std::function<void(AcDbLayerTableRecord&)>& prepare = [](auto&) {})
    {
        auto layer = std::make_unique<AcDbLayerTableRecord>(name);
        layer->setColorIndex(colorIndex);
        // Runs before the lock is taken and before the drawing owns the record.
        prepare(*layer);
        const DocumentLock lock;
        return database.addLayer(std::move(layer));
    }

    ObjectId append(std::unique_ptr<AcDbEntity> entity, const QString& layer = "0")
    {
        EXPECT_TRUE(entity->setLayer(layer));
        const DocumentLock lock;
        return database.openModelSpaceForWrite()->append(std::move(entity))->id();
    }

    const std::vector<ObjectId>& entities() const { return database.modelSpace().entities(); }

    static void enter(const QString& line) { commandInterpreter().runLine(line); }

    DrawingDatabase& database = workingDatabase();
    CapturedCommandLine commandLine;
    ScriptedUser user;
    // Starts from the count found at construction, so violations of earlier tests are not charged
    // to this one. A test that causes two on purpose adds 2.
    int expectedViolations = documentManager().violationCount();
};

inline void PrintTo(ObjectId id, std::ostream* out)
{
    *out << '#' << id.number;
}
