#include "platform/base/PendingCommit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

std::unique_ptr<ByteWriter> written(const QString& path, std::string_view text)
{
    auto writer = std::make_unique<ByteWriter>(path);
    writer->writeText(text);
    EXPECT_TRUE(writer->flushBuffer());
    return writer;
}

} // namespace

TEST(PendingCommit, CommitsInTurnAndGivesEachResultOnce)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("f");
    writeFile(path, "old");
    PendingCommit pending;
    EXPECT_EQ(pending.wait(), std::nullopt);
    int finished = 0;
    EXPECT_EQ(pending.start(written(path, "first"), [&] { ++finished; }), std::nullopt);
    // The second commit waits for the first, whose result it gives, so the file ends as the second wrote it.
    EXPECT_EQ(pending.start(written(path, "second"), [&] { ++finished; }), true);
    EXPECT_EQ(pending.wait(), true);
    EXPECT_EQ(pending.wait(), std::nullopt);
    EXPECT_FALSE(pending.pending());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(readFile(path), "second");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
}

TEST(PendingCommit, AFailedCommitIsReportedAndLeavesWhatWasInThePlaceOfTheFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("f");
    auto writer = written(path, "new");
    // Once the bytes are written a folder takes the file's place, so the new file cannot replace it.
    writeFile(path + "/inside", "kept");
    bool finished = false;
    {
        PendingCommit pending;
        pending.start(std::move(writer), [&] { finished = true; });
        EXPECT_EQ(pending.wait(), false);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(readFile(path + "/inside"), "kept");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(PendingCommit, ItsEndWaitsForTheCommit)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("f");
    {
        PendingCommit pending;
        pending.start(written(path, "kept"));
    }
    EXPECT_EQ(readFile(path), "kept");
}
