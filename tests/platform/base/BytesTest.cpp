#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

TEST(Bytes, ValuesThatStraddleTheBuffersComeBackAndTheEndIsDetected)
{
    const QTemporaryDir folder;
    constexpr int count = 100'000;
    ByteWriter writer(folder.filePath("f"));
    for (int i = 0; i < count; ++i) {
        writer.write(i % 2 == 0);
        writer.write(i * 0.5);
    }
    writer.write(std::int16_t{-2});
    ASSERT_TRUE(writer.commit());
    EXPECT_TRUE(readFile(folder.filePath("f")).endsWith("\xFE\xFF"));

    QFile file(folder.filePath("f"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ByteReader reader(file);
    for (int i = 0; i < count; ++i) {
        bool even = false;
        double half = 0.0;
        ASSERT_TRUE(reader.read(even) && reader.read(half));
        ASSERT_EQ(even, i % 2 == 0);
        ASSERT_EQ(half, i * 0.5);
    }
    EXPECT_EQ(reader.remaining(), 2);
    std::int32_t tooLong = 9;
    EXPECT_FALSE(reader.read(tooLong));
    EXPECT_EQ(tooLong, 9);
}

TEST(Bytes, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("f"), "good");
    for (const std::size_t size : {100, 1'000'000}) {
        const FileSizeLimit limit(50);
        ByteWriter writer(folder.filePath("f"));
        writer.writeText(std::string(size, 'x'));
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(readFile(folder.filePath("f")), "good");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
    EXPECT_FALSE(ByteWriter(folder.filePath("missing/f")).commit());
}
