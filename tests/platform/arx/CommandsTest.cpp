/*
 * Checks how the host's command stack, its reactors and its prompts work together. A test enters a
 * line, the commands it names run and ask for text, and each answer comes from the rest of the
 * line or, when that is used up, from the scripted user. Starts, ends and answers all go into the
 * recorder's one list, so comparing that list checks their order as well.
 */
#include "platform/arx/AcEdCommandStack.h"
#include "platform/arx/AcEditor.h"
#include "platform/arx/UserInput.h"
#include "tests/support/HostTest.h"

using testing::ElementsAre;

namespace {

// A plus marks a start, a minus a normal end, and an equals sign, added by ask(), an answer.
struct Recorder : AcEditorReactor {
    QStringList events;

    void commandWillStart(const QString& name) override { events << '+' + name; }
    void commandEnded(const QString& name) override { events << '-' + name; }
    void commandCancelled(const QString& name) override { events << "cancelled " + name; }
    void commandFailed(const QString& name) override { events << "failed " + name; }
};

class Commands : public HostTest {
protected:
    Commands()
    {
        acrxSysRegistry().at<AcEditor>("AcEditor")->addReactor(&recorder);
        add("ASK", 0, [this] { ask(false); });
        add("PEEK", ACRX_CMD_TRANSPARENT, [this] { ask(false); });
        add("NOTHING", 0, [] {});
        add("THROW", 0, [] { throw std::runtime_error("It broke."); });
    }

    // The group was added as "TEST": group names match in any case.
    ~Commands() override { stack.removeGroup("test"); }

    // A function of its own because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow.
    void add(const QString& name, int flags, std::function<void()> function)
    {
        ASSERT_TRUE(stack.addCommand("TEST", name, name, flags, std::move(function)));
    }

    // Without allowBlanks a blank ends the answer; with it, blanks are part of the text. A
    // cancelled prompt records nothing.
    void ask(bool allowBlanks)
    {
        if (QString answer; acedGetString(allowBlanks, "\nText:", answer) == RTNORM)
            recorder.events << '=' + answer;
    }

    AcEdCommandStack& stack = *acrxSysRegistry().at<AcEdCommandStack>("ACAD_REGISTERED_COMMANDS");
    Recorder recorder;
};

TEST_F(Commands, NamesMatchInAnyCaseAndAnUnderscoreMeansTheGlobalOne)
{
    ASSERT_TRUE(stack.addCommand("TEST", "DRAW", "DIBUJA", 0, [] {}));
    // The name is taken whatever its case and group, so a second command cannot claim it.
    EXPECT_FALSE(stack.addCommand("OTHER", "draw", "free", 0, [] {}));
    for (const char* name : {"dibuja", "Draw", "_dRAW"})
        EXPECT_EQ(stack.find(QString(name))->globalName, "DRAW") << name;
    // The underscore looks among global names only, and DIBUJA is the local one.
    EXPECT_FALSE(stack.find(u"_DIBUJA"));

    EXPECT_TRUE(stack.removeGroup("Test"));
    EXPECT_FALSE(stack.find(u"DRAW"));
    // An object registered under this name but asked for as another type gives null.
    EXPECT_FALSE(acrxSysRegistry().at<AcEditor>("ACAD_REGISTERED_COMMANDS"));
}

TEST_F(Commands, ReactorsHearHowEveryCommandStartsAndEnds)
{
    // The line is entered first, and the actions answer prompts that it leaves open. In "ask 'peek
    // a b", PEEK starts inside ASK's prompt and takes a, then ASK goes on and takes b.
    const struct {
        QString line;
        std::deque<UserAction> actions;
        QString events;
        int errors = 0;
    } cases[] = {
        {"ask a  nothing", {}, "+ASK =a -ASK +NOTHING -NOTHING"},
        {"ask", {"a nothing"}, "+ASK =a -ASK +NOTHING -NOTHING"},
        {"ask ", {}, "+ASK = -ASK"},
        {"ask", {Escape{}}, "+ASK cancelled ASK"},
        {"ask 'peek a b", {}, "+ASK +PEEK =a -PEEK =b -ASK"},
        {"ask 'peek", {Escape{}, "b"}, "+ASK +PEEK cancelled PEEK =b -ASK"},
        {"'peek a", {}, "+PEEK =a -PEEK"},
        {R"x((command "_ask" "c:\\a\"" "ask" '(1 2.5 0) "ask" -1.0) nothing)x",
         {},
         R"(+ASK =c:\a" -ASK +ASK =1,2.5,0 -ASK +ASK =-1.0 -ASK +NOTHING -NOTHING)"},
        // An error drops the rest of its line.
        {"ask 'nothing a", {"b"}, "+ASK =b -ASK", 1},
        {"throw nothing", {}, "+THROW failed THROW", 1},
        {"unknown nothing", {}, "", 1},
        {"(setq a 1) nothing", {}, "", 1},
        {"(command \"nothing\"", {}, "", 1},
    };
    for (const auto& [line, actions, events, errors] : cases) {
        SCOPED_TRACE(qPrintable(line));
        user.actions = actions;
        enter(line);
        // The exchange empties the list as it is read, so no case sees the events of the one
        // before.
        EXPECT_EQ(std::exchange(recorder.events, {}).join(' '), events);
        EXPECT_EQ(std::exchange(user.errors, {}).size(), errors);
    }
}

TEST_F(Commands, TypedTextWaitsForTheCommandAndNeverAnswersIt)
{
    // Even an explicit runTypedText() must not feed the queued text to the running command. ASK
    // starts only after TYPE has ended, and "typed" then answers it.
    add("TYPE", 0, [this] {
        typeCommand("_ask ");
        typeCommand("typed ");
        commandInterpreter().runTypedText();
        ask(true);
    });
    user.actions = {"from the user"};
    enter("type");
    EXPECT_THAT(recorder.events, ElementsAre("+TYPE", "=from the user", "-TYPE", "+ASK", "=typed", "-ASK"));
}

TEST_F(Commands, ReactorsAndCommandsMayComeAndGoWhileACommandRuns)
{
    // Deletes another reactor in the middle of a notification. The victim is registered after the
    // remover, so it goes while the end of the command is still being told.
    struct Remover : AcEditorReactor {
        std::unique_ptr<Recorder> victim = std::make_unique<Recorder>();
        void commandEnded(const QString&) override { victim.reset(); }
    } remover;
    editor().addReactor(&remover);
    editor().addReactor(remover.victim.get());
    Recorder late;
    add("CHANGE", 0, [&] {
        // Added twice, yet it hears the end once. The recorder, removed below, has heard the start
        // and must not hear the end.
        editor().addReactor(&late);
        editor().addReactor(&late);
        editor().removeReactor(&recorder);
        // Removes the very command whose function is running, which must still finish and report
        // its end.
        stack.removeGroup("TEST");
    });

    enter("change");
    EXPECT_THAT(late.events, ElementsAre("-CHANGE"));
    EXPECT_THAT(recorder.events, ElementsAre("+CHANGE"));
}

TEST_F(Commands, APromptOutsideACommandLeavesNothingForTheNext)
{
    // Blanks end the answer here, so the first prompt takes "first" and drops "nothing"; the
    // second prompt must ask the user again.
    user.actions = {"first nothing", "second"};
    ask(false);
    ask(false);
    EXPECT_THAT(recorder.events, ElementsAre("=first", "=second"));
    EXPECT_EQ(commandLine.text, "\nText: first\nText: second");
}

} // namespace
