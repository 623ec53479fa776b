/*
 * Checks that what a ByteWriter writes arrives in the file whole and in order, and that ByteReader
 * gives it back. The amounts are large so that values and texts cross the ends of buffers. A file
 * takes its final place only through commit, and a failed commit must leave the folder as it was.
 */
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <string>

TEST(Bytes, ValuesThatStraddleTheBuffersComeBackAndTheEndIsDetected)
{
    const QTemporaryDir folder;
    constexpr int count = 100'000;
    ByteWriter writer(folder.filePath("f"));
    for (int i = 0; i < count; ++i) {
        // A bool before each double keeps the offsets uneven, so that buffer ends fall inside
        // doubles too.
        writer.write(i % 2 == 0);
        writer.write(i * 0.5);
    }
    // -2 in 16 bits is 0xFFFE, stored with the low byte first as FE FF.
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
    // Two bytes are left and four are wanted. The read must fail and leave the variable at 9
    // instead of filling half of it.
    std::int32_t tooLong = 9;
    EXPECT_FALSE(reader.read(tooLong));
    EXPECT_EQ(tooLong, 9);
}

TEST(Bytes, AFileOfManyBuffersIsWrittenInItsOrder)
{
    // Past the first buffer a thread of its own writes; texts longer than a buffer, and more bytes after the
    // writer was flushed, take the same way.
    const QTemporaryDir folder;
    ByteWriter writer(folder.filePath("f"));
    QByteArray expected;
    // Keeps a copy in memory of everything handed to the writer, to compare with the file at the
    // end.
    const auto add = [&](const std::string& text) {
        writer.writeText(text);
        expected.append(text.data(), qsizetype(text.size()));
    };
    for (int i = 0; i < 300'000; ++i)
        add(std::to_string(i) + ',');
    add(std::string(3'000'000, 'x'));
    ASSERT_TRUE(writer.flushBuffer());
    for (int i = 0; i < 300'000; ++i)
        add(std::to_string(-i));
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(readFile(folder.filePath("f")), expected);
}

TEST(Bytes, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("f"), "good");
    for (const std::size_t size : {100, 1'000'000, 5'000'000}) {
        // Even the smallest size, 100, is over the limit of 50 bytes. The limit is declared before
        // the writer and so outlives it, covering the writer's own clean-up.
        const FileSizeLimit limit(50);
        ByteWriter writer(folder.filePath("f"));
        // In pieces, so that a long file fills several buffers.
        for (std::size_t done = 0; done < size; done += 65'536)
            writer.writeText(std::string(std::min<std::size_t>(size - done, 65'536), 'x'));
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(readFile(folder.filePath("f")), "good");
    // Hidden files are listed as well, so a temporary file left behind would be seen.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"});
    EXPECT_FALSE(ByteWriter(folder.filePath("missing/f")).commit());
}
