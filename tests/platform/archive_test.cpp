// The .akn archive and the data-file layer over it: packed files read back
// exactly, loose files win, look-ups ignore case and slash direction, and a
// damaged archive fails cleanly instead of reading past its end.
#include <gtest/gtest.h>

#include "platform/akn_format.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using platform_test::Bytes;
using platform_test::BytesOf;
using platform_test::ScratchFolder;
using platform_test::WriteBytes;

// The key is given to the builder, to every reader and to the DataFiles fixture; archives built
// with another key must fail to open.
constexpr const char* Key = "test_key";

// Byte i is the low eight bits of (i*131) xor (i>>8). For example, i=1 gives 131, and i=256 gives
// 1 where the first term alone would give 0. The second term makes each 256-byte block differ, so
// a misplaced block is caught.
Bytes Pattern(size_t size) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t((i * 131) ^ (i >> 8));
    return b;
}

// A failed build is recorded with the builder's error text, but the possibly empty archive is
// still returned so the test can carry on.
Bytes BuildOrFail(const std::vector<akn::PackItem>& items, const char* key = Key) {
    Bytes archive;
    std::string error;
    EXPECT_TRUE(akn::BuildArchive(items, key, &archive, &error)) << error;
    return archive;
}

// Covers a nested path, a zero-length entry, text with both line ends and no final one, and an
// entry of 70000 bytes. The rewrite test relies on "bin/Door.tbl" being the first index entry.
std::vector<akn::PackItem> SampleItems() {
    return {
        {"bin/Door.tbl", Pattern(3000)},
        {"empty.txt", {}},
        {"script.txt", BytesOf("first line\r\nsecond\nthird without end")},
        {"title/title_1.png", Pattern(70000)},
    };
}

// Reads the whole archive the way the game does, through akn:: only.
// Returns false at the first failure.
bool ReadsBackCleanly(const Bytes& archive) {
    // Every entry is read, not only the index. Damage inside one payload then shows up as that
    // entry's checksum failure.
    akn::Index index;
    std::string error;
    akn::ReadAt read = akn::MemoryReader(archive.data(), archive.size());
    if (!akn::ReadIndex(read, archive.size(), Key, &index, &error)) return false;
    for (const akn::Entry& e : index.entries) {
        Bytes data;
        if (!akn::ReadEntry(read, index, e, Key, &data, &error)) return false;
    }
    return true;
}

// Rewrites the plain index of a built archive (and its checksum), so tests can
// plant bad offsets or sizes that the checksum alone would not catch.
void RewriteIndex(Bytes* archive, void (*edit)(Bytes* plainIndex)) {
    // Header fields are little-endian 32-bit words: the index offset at byte 12, its size at 16
    // and its checksum at 20.
    auto le32 = [archive](size_t at) {
        return uint32_t((*archive)[at]) | uint32_t((*archive)[at + 1]) << 8 |
               uint32_t((*archive)[at + 2]) << 16 | uint32_t((*archive)[at + 3]) << 24;
    };
    const uint32_t offset = le32(12), size = le32(16);
    Bytes plain(archive->begin() + offset, archive->begin() + offset + size);
    // The index is obscured with the stream keyed by its own file offset. Applying ObscureBytes
    // again at the same offset restores it, and applying it once more after the edit obscures it
    // again.
    akn::ObscureBytes(plain.data(), plain.size(), offset, Key);
    edit(&plain);
    // The checksum is taken over the plain index, so an edited index still passes its checksum
    // test and only the bounds checks can refuse it.
    const uint32_t crc = akn::Crc32(plain.data(), plain.size());
    akn::ObscureBytes(plain.data(), plain.size(), offset, Key);
    // Cutting at the index offset and appending puts the index back at the end of the file. This
    // also drops the old index, whose size may differ.
    archive->resize(offset);
    archive->insert(archive->end(), plain.begin(), plain.end());
    for (int i = 0; i < 4; ++i) {
        (*archive)[16 + size_t(i)] = uint8_t(plain.size() >> (8 * i));
        (*archive)[20 + size_t(i)] = uint8_t(crc >> (8 * i));
    }
}

void SetLe32(Bytes* b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*b)[at + size_t(i)] = uint8_t(v >> (8 * i));
}

TEST(AknFormat, Crc32MatchesTheCommonCheckValue) {
    const char* text = "123456789";
    // Pins Crc32 to the standard CRC-32 check value for the nine ASCII digits.
    EXPECT_EQ(akn::Crc32(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

// Archives already packed must keep reading: the stream and the checksum of
// any slice, at any offset and length, are pinned to the values the
// byte-at-a-time code gave (the word-at-a-time code cuts slices differently).
TEST(AknFormat, StreamAndChecksumMatchTheByteAtATimeValues) {
    // Each case pins the checksum of an obscured slice, both from the default start and chained
    // from 0x12345678 passed as the starting value. The offsets include unaligned starts and one
    // just below 4096, and the lengths of 7, 8 and 9 fall on either side of an eight-byte word.
    struct Case {
        uint32_t offset, length, crc, chained;
    } cases[] = {
        {0, 1, 0x12B88320u, 0x4C744E78u},
        {0, 7, 0xA45362B0u, 0x0FB29644u},
        {0, 8, 0x94CF0296u, 0x2EB4D567u},
        {0, 9, 0x3D4330A5u, 0xF74389F8u},
        {0, 64, 0x6384961Au, 0x587FA7EEu},
        {0, 1000, 0xB1339B20u, 0x15E35015u},
        {3, 1, 0xAA05262Fu, 0xF4C9EB77u},
        {3, 7, 0xB43AC8A2u, 0x1FDB3C56u},
        {3, 8, 0x2E0F5D39u, 0x94748AC8u},
        {3, 9, 0xA746434Cu, 0x6D46FA11u},
        {3, 64, 0x6B61F5D2u, 0x509AC426u},
        {3, 1000, 0x8707D5A0u, 0x23D71E95u},
        {8, 1, 0x0CB97148u, 0x5275BC10u},
        {8, 7, 0x11065ED0u, 0xBAE7AA24u},
        {8, 8, 0xE2A6163Au, 0x58DDC1CBu},
        {8, 9, 0xB53D0357u, 0x7F3DBA0Au},
        {8, 64, 0x7BAB299Au, 0x4050186Eu},
        {8, 1000, 0x15694A44u, 0xB1B98171u},
        {13, 1, 0xB8B2CF7Fu, 0xE67E0227u},
        {13, 7, 0x5A1D5726u, 0xF1FCA3D2u},
        {13, 8, 0x6953B5D9u, 0xD3286228u},
        {13, 9, 0x1ABCEDB8u, 0xD0BC54E5u},
        {13, 64, 0x751DE8DFu, 0x4EE6D92Bu},
        {13, 1000, 0x124B3349u, 0xB69BF87Cu},
        {4093, 1, 0x9E6BFFD3u, 0xC0A7328Bu},
        {4093, 7, 0xEF0E3BB2u, 0x44EFCF46u},
        {4093, 8, 0xE2581E5Fu, 0x5823C9AEu},
        {4093, 9, 0xAB3C0F37u, 0x613CB66Au},
        {4093, 64, 0x4A5F22F7u, 0x71A41303u},
        {4093, 1000, 0x75B7D6F2u, 0xD1671DC7u},
    };
    for (const Case& c : cases) {
        Bytes b(c.length);
        // The input bytes are i*37+11, wrapping modulo 256.
        for (uint32_t i = 0; i < c.length; ++i) b[i] = uint8_t(i * 37 + 11);
        akn::ObscureBytes(b.data(), b.size(), c.offset, "kelp_sov");
        EXPECT_EQ(akn::Crc32(b.data(), b.size()), c.crc) << "offset " << c.offset << " length " << c.length;
        EXPECT_EQ(akn::Crc32(b.data(), b.size(), 0x12345678u), c.chained) << "offset " << c.offset;
    }
}

TEST(AknFormat, PayloadIsObscuredAndSlicesRestoreOnTheirOwn) {
    Bytes plain = BytesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ plain text anyone could grep for");
    Bytes archive = BuildOrFail({{"note.txt", plain}});
    // Only the first ten plain bytes are searched for; finding them anywhere would mean the
    // payload was stored unobscured. The name is searched for too, to show the index is obscured
    // as well.
    auto found = std::search(archive.begin(), archive.end(), plain.begin(), plain.begin() + 10);
    EXPECT_EQ(found, archive.end()) << "payload stored in the clear";
    auto name = BytesOf("note.txt");
    EXPECT_EQ(std::search(archive.begin(), archive.end(), name.begin(), name.end()), archive.end())
        << "index stored in the clear";

    // Any slice at any offset restores by itself: the stream depends on position only.
    Bytes whole = plain;
    // The whole text is obscured as if stored at offset 1000. Its bytes 5 to 18 are then restored
    // on their own using offset 1005, with no need for the earlier bytes.
    akn::ObscureBytes(whole.data(), whole.size(), 1000, Key);
    Bytes slice(whole.begin() + 5, whole.begin() + 19);
    akn::ObscureBytes(slice.data(), slice.size(), 1005, Key);
    EXPECT_EQ(slice, Bytes(plain.begin() + 5, plain.begin() + 19));
}

TEST(AknFormat, RefusesNamesThatWouldCollideOrCannotBeStored) {
    Bytes out;
    std::string error;
    // Names differing only in case are refused because look-ups ignore case. An empty name and a
    // 1025-character name are refused as well.
    EXPECT_FALSE(akn::BuildArchive({{"Title.png", {1}}, {"title.PNG", {2}}}, Key, &out, &error));
    EXPECT_FALSE(akn::BuildArchive({{"", {1}}}, Key, &out, &error));
    EXPECT_FALSE(akn::BuildArchive({{std::string(1025, 'a'), {1}}}, Key, &out, &error));
}

// Cuts the archive at many points and flips bytes in every region: each
// damaged copy must fail somewhere (header, index or an entry's checksum),
// and reading must stay inside the buffer (run under ASan to be sure).
TEST(AknFormat, DamagedArchivesFailCleanly) {
    const Bytes good = BuildOrFail(SampleItems());
    ASSERT_TRUE(ReadsBackCleanly(good));

    // Cuts at 0 and 3 fall inside the first header word. Cuts at 23 and 24 fall just inside and
    // just after the last header field, which ends at byte 24. The rest fall in payloads and in
    // the index at the end.
    for (size_t cut : {size_t(0), size_t(3), size_t(23), size_t(24), size_t(100), good.size() / 2,
                       good.size() - 20, good.size() - 1}) {
        Bytes truncated(good.begin(), good.begin() + long(cut));
        EXPECT_FALSE(ReadsBackCleanly(truncated)) << "cut at " << cut;
    }
    Bytes extended = good;
    extended.push_back(0);
    // A single extra byte must fail, so the reader checks the exact file length and not just a
    // minimum.
    EXPECT_FALSE(ReadsBackCleanly(extended)) << "trailing byte accepted";

    // The first seven offsets hit the header fields. Byte 24 and the later offsets reach into
    // stored data and the trailing index.
    for (size_t at : {size_t(0), size_t(4), size_t(6), size_t(8), size_t(12), size_t(16), size_t(20),
                      size_t(24), size_t(3050), good.size() - 60, good.size() - 3}) {
        Bytes flipped = good;
        flipped[at] ^= 0x40;
        EXPECT_FALSE(ReadsBackCleanly(flipped)) << "flip at " << at;
    }
}

TEST(AknFormat, ImplausibleCountsAndOffsetsAreRefused) {
    const Bytes good = BuildOrFail(SampleItems());
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    } headerCases[] = {
        {"entry count far too large", 8, 0xFFFFFFFFu},
        {"more entries than the index holds", 8, 5},
        {"index offset inside the header", 12, 4},
        {"index past the end", 12, 0x7FFFFFF0u},
        {"index size past the end", 16, 0xFFFFFF00u},
    };
    for (const Case& c : headerCases) {
        Bytes bad = good;
        SetLe32(&bad, c.at, c.value);
        EXPECT_FALSE(ReadsBackCleanly(bad)) << c.what;
    }

    // With a correct index checksum, bad entries must still be caught by the bounds checks.
    // The first index entry is "bin/Door.tbl": length (2), name (12), offset, size, crc.
    Bytes entryPastEnd = good;
    // In the first entry, the two-byte name length and the 12-byte name are followed by the offset
    // at 14 and the size at 18. A huge size or an offset of 2, which lies inside the header, must
    // be refused.
    RewriteIndex(&entryPastEnd, [](Bytes* index) { SetLe32(index, 2 + 12 + 4, 0xFFFFFFF0u); });
    EXPECT_FALSE(ReadsBackCleanly(entryPastEnd)) << "entry size past the end";
    Bytes entryInHeader = good;
    RewriteIndex(&entryInHeader, [](Bytes* index) { SetLe32(index, 2 + 12, 2); });
    EXPECT_FALSE(ReadsBackCleanly(entryInHeader)) << "entry inside the header";
    Bytes nameTooLong = good;
    // A name length of 0xFFFF runs past the end of the index.
    RewriteIndex(&nameTooLong, [](Bytes* index) { (*index)[0] = 0xFF; (*index)[1] = 0xFF; });
    EXPECT_FALSE(ReadsBackCleanly(nameTooLong)) << "name length past the index";
}

TEST(AknFormat, AnotherKeyCannotReadTheArchive) {
    const Bytes archive = BuildOrFail(SampleItems(), "kelp_sov");
    akn::Index index;
    std::string error;
    akn::ReadAt read = akn::MemoryReader(archive.data(), archive.size());
    // Keys differing in their last character must fail at the index. The same reader then succeeds
    // with the right key, so it was the key and not the reader that failed.
    EXPECT_FALSE(akn::ReadIndex(read, archive.size(), "kelp_sow", &index, &error));
    EXPECT_TRUE(akn::ReadIndex(read, archive.size(), "kelp_sov", &index, &error)) << error;
}

// --- through the game's data-file layer --------------------------------------

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The archive is named gsx.akn, so paths under "gsx/" are looked for in it. The extension
        // and key test shows that both must match before it is consulted.
        ASSERT_TRUE(folder.ok());
        WriteBytes("gsx.akn", BuildOrFail(SampleItems()));
        UseArchives(1);
        SetArchiveExtension("akn");
        SetArchiveKey(Key);
    }

    // Handles above zero are valid. Reading goes on in chunk-sized pieces until FileRead returns
    // zero or less, and end-of-file must be set once it has.
    Bytes ReadWithFileRead(const char* path, int chunk) {
        Bytes out;
        int handle = FileOpen(path);
        EXPECT_GT(handle, 0) << path;
        if (handle <= 0) return out;
        std::vector<uint8_t> buffer(static_cast<size_t>(chunk));
        int got;
        while ((got = FileRead(buffer.data(), chunk, handle)) > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + got);
        EXPECT_EQ(FileEof(handle), 1);
        FileClose(handle);
        return out;
    }

    ScratchFolder folder;
};

// Each entry is checked three ways: its size, chunked reads, and ReadDataFile, whose whole-file
// buffer must be released with FreeDataFile. The empty entry checks zero sizes on every path.
TEST_F(DataFiles, EveryPackedFileReadsBackExactly) {
    for (const akn::PackItem& item : SampleItems()) {
        std::string path = "gsx/" + item.name;
        EXPECT_EQ(FileSize(path.c_str()), int(item.data.size())) << path;
        EXPECT_EQ(ReadWithFileRead(path.c_str(), 4096), item.data) << path;

        uint8_t* data = nullptr;
        int size = -1;
        ASSERT_TRUE(platform_internal::ReadDataFile(path.c_str(), &data, &size)) << path;
        EXPECT_EQ(Bytes(data, data + size), item.data) << path;
        platform_internal::FreeDataFile(data);
    }
}

TEST_F(DataFiles, NamesIgnoreCaseAndSlashDirection) {
    const Bytes expected = Pattern(70000);
    // Upper case, backslashes and a leading "./" must all reach the same entry.
    for (const char* path : {"gsx/title/title_1.png", "GSX/Title/TITLE_1.png", "gsx\\title\\title_1.png",
                             "./gsx/title/title_1.png"})
        EXPECT_EQ(ReadWithFileRead(path, 65536), expected) << path;
    // A missing folder level, a folder path, the bare archive name, a different archive name and
    // an empty path all count as missing for both FileOpen and FileSize.
    for (const char* path : {"gsx/title_1.png", "gsx/title/", "gsx", "csx/title/title_1.png", ""}) {
        EXPECT_EQ(FileOpen(path), -1) << path;
        EXPECT_EQ(FileSize(path), -1) << path;
    }
}

TEST_F(DataFiles, LooseFileWinsOverTheArchive) {
    // A loose file with the same path replaces the packed one for both reading and size. A chunk
    // of 3 forces several reads.
    WriteBytes("gsx/script.txt", BytesOf("loose"));
    EXPECT_EQ(ReadWithFileRead("gsx/script.txt", 3), BytesOf("loose"));
    EXPECT_EQ(FileSize("gsx/script.txt"), 5);
    WriteBytes("gsx/Sub/Mixed.TXT", BytesOf("any case"));
    EXPECT_EQ(ReadWithFileRead("gsx/sub/mixed.txt", 16), BytesOf("any case"));
}

TEST_F(DataFiles, ArchivesOnlyCountWhenTurnedOnAndWithTheirKey) {
    // Turning archives off, changing the key or changing the extension each hide every packed
    // file.
    UseArchives(0);
    EXPECT_EQ(FileOpen("gsx/bin/Door.tbl"), -1);
    UseArchives(1);
    SetArchiveKey("kelp_sov");
    EXPECT_EQ(FileOpen("gsx/bin/Door.tbl"), -1);
    SetArchiveKey(Key);
    SetArchiveExtension("dat");
    EXPECT_EQ(FileOpen("gsx/bin/Door.tbl"), -1);
    SetArchiveExtension("akn");
    int handle = FileOpen("gsx/bin/Door.tbl");
    EXPECT_GT(handle, 0);
    FileClose(handle);
}

TEST_F(DataFiles, DamagedArchiveOnDiskReadsAsMissing) {
    Bytes archive = BuildOrFail(SampleItems());
    // A flipped byte inside one entry fails only that entry's checksum; the index and the other
    // entries still read.
    archive[archive.size() / 3] ^= 1;   // inside the big image's bytes
    WriteBytes("gsx.akn", archive);
    EXPECT_EQ(FileOpen("gsx/title/title_1.png"), -1);
    int handle = FileOpen("gsx/bin/Door.tbl");   // untouched entries still read
    EXPECT_GT(handle, 0);
    FileClose(handle);

    // Dropping the last seven bytes cuts into the trailing index and changes the file length, so
    // no entry can be found.
    archive.resize(archive.size() - 7);
    WriteBytes("gsx.akn", archive);
    EXPECT_EQ(FileOpen("gsx/bin/Door.tbl"), -1);
    EXPECT_EQ(FileSize("gsx/bin/Door.tbl"), -1);
}

TEST_F(DataFiles, ReadLineSplitsAtCrLfOrLfAndNeverOverrunsTheBuffer) {
    WriteBytes("lines.txt", BytesOf("one\r\n\r\ntwo\nsomewhat longer line\r\nlast"));
    int handle = FileOpen("lines.txt");
    ASSERT_GT(handle, 0);
    char buffer[9];
    // Filling the buffer with 'x' exposes any write beyond the size given. The longest text
    // written is four characters plus its terminator, so index 5 must stay untouched.
    std::memset(buffer, 'x', sizeof buffer);
    struct Step {
        int bufferBytes;
        const char* text;
        int result;
    } steps[] = {
        {9, "one", 3},
        {9, "", 0},
        {9, "two", 3},
        {5, "some", 4},    // cut to fit with its terminator; the rest of the line is skipped
        {9, "last", 4},    // the final line needs no line end
    };
    // Each call returns the number of characters stored, without the line end. A CR LF pair counts
    // as one line end, and a blank line returns 0.
    for (const Step& s : steps) {
        EXPECT_EQ(FileEof(handle), 0);
        EXPECT_EQ(FileReadLine(buffer, s.bufferBytes, handle), s.result);
        EXPECT_STREQ(buffer, s.text);
    }
    EXPECT_EQ(buffer[5], 'x') << "wrote past the buffer size given";
    EXPECT_EQ(FileEof(handle), 1);
    // At end-of-file and on a closed handle, FileReadLine returns -1 and FileRead returns 0.
    EXPECT_EQ(FileReadLine(buffer, 9, handle), -1);
    FileClose(handle);
    EXPECT_EQ(FileReadLine(buffer, 9, handle), -1) << "closed handle";
    EXPECT_EQ(FileRead(buffer, 9, handle), 0);
}

}  // namespace
