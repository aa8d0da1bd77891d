// Sounds and music on the headless platform: files decode into real handles
// (told apart by content), plays are recorded, and music runs for its length
// on the virtual clock.
#include <gtest/gtest.h>

#include "platform/akn_format.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/platform/platform_fixtures.h"

#include <string>
#include <vector>

namespace {

using platform_test::BytesOf;
using platform_test::HeadlessSession;
using platform_test::MakeWav;
using platform_test::ScratchFolder;
using platform_test::WriteBytes;

std::vector<int> TakeAll() {
    int handles[16];
    int n = TakePlayedSounds(handles, 16);
    return std::vector<int>(handles, handles + n);
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ok());
        ASSERT_TRUE(folder.ok());
        TakeAll();
        StopMusic();
    }
    void TearDown() override { StopMusic(); }
    HeadlessSession session;
    ScratchFolder folder;
};

TEST_F(Audio, SoundsLoadByContentAndFailuresGiveMinusOne) {
    WriteBytes("efx/00_gun_01.wav", MakeWav(2205));
    WriteBytes("efx/named_wrongly.ogg", MakeWav(2205));
    WriteBytes("efx/broken.wav", BytesOf("RIFF, but nothing after"));
    int wav = LoadSound("efx/00_gun_01.wav", 3);
    int misnamed = LoadSound("efx/named_wrongly.ogg", 3);
    EXPECT_GT(wav, 0);
    EXPECT_GT(misnamed, 0);
    EXPECT_NE(wav, misnamed);
    EXPECT_EQ(LoadSound("efx/broken.wav", 3), -1);
    EXPECT_EQ(LoadSound("efx/missing.wav", 3), -1);
    DeleteSound(wav);
    DeleteSound(misnamed);
}

TEST_F(Audio, PlaysAreRecordedAndMinusOnePlaysNothing) {
    WriteBytes("efx/a.wav", MakeWav(100));
    WriteBytes("efx/b.wav", MakeWav(100));
    int a = LoadSound("efx/a.wav", 3);
    int b = LoadSound("efx/b.wav", 1);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    SetSoundVolume(100, a);
    PlaySound(a, PlayOnce, 1);
    PlaySound(-1, PlayOnce, 1);
    PlaySound(b, PlayLoop, 1);
    PlaySound(a, PlayOnce, 1);
    EXPECT_EQ(TakeAll(), (std::vector<int>{a, b, a}));
    EXPECT_TRUE(TakeAll().empty());
    DeleteSound(a);
    PlaySound(a, PlayOnce, 1);
    EXPECT_TRUE(TakeAll().empty()) << "a deleted sound plays nothing";
    DeleteSound(b);
}

TEST_F(Audio, MusicPlaysForItsLengthOrUntilStopped) {
    WriteBytes("bzx/jingle.ogg", MakeWav(22050));   // one second, a WAV stream under a music name
    ASSERT_EQ(PlayMusic("bzx/jingle.ogg", PlayOnce), 0);
    EXPECT_STREQ(CurrentMusicPath(), "bzx/jingle.ogg");
    AdvanceVirtualClock(900);
    EXPECT_EQ(IsMusicPlaying(), 1);
    AdvanceVirtualClock(200);
    EXPECT_EQ(IsMusicPlaying(), 0);
    EXPECT_STREQ(CurrentMusicPath(), "");

    ASSERT_EQ(PlayMusic("bzx/jingle.ogg", PlayLoop), 0);
    AdvanceVirtualClock(5000);
    EXPECT_EQ(IsMusicPlaying(), 1);
    SetMusicVolume(100);
    StopMusic();
    EXPECT_EQ(IsMusicPlaying(), 0);

    EXPECT_EQ(PlayMusic("bzx/missing.ogg", PlayLoop), -1);
    EXPECT_STREQ(CurrentMusicPath(), "");
}

TEST_F(Audio, SoundsAndMusicComeFromArchivesToo) {
    std::vector<uint8_t> archive;
    std::string error;
    ASSERT_TRUE(akn::BuildArchive({{"05.wav", MakeWav(500)}, {"title.ogg", MakeWav(500)}}, "kelp_sov",
                                  &archive, &error)) << error;
    WriteBytes("efx.akn", archive);
    UseArchives(1);
    SetArchiveExtension("akn");
    SetArchiveKey("kelp_sov");
    int sound = LoadSound("efx/05.wav", 3);
    EXPECT_GT(sound, 0);
    DeleteSound(sound);
    EXPECT_EQ(PlayMusic("efx/title.ogg", PlayLoop), 0);
    EXPECT_STREQ(CurrentMusicPath(), "efx/title.ogg");
}

// A packed track is the same bytes whether the worker read it ahead of time or
// the play thread reads it as it starts, and starts again from where it was
// kept; a track whose bytes were damaged in the archive is refused either way.
TEST_F(Audio, PackedTracksReadAheadAreTheSameBytesAndDamagedOnesAreRefused) {
    const platform_test::Bytes track = MakeWav(22050);   // one second
    std::vector<uint8_t> archive;
    std::string error;
    ASSERT_TRUE(akn::BuildArchive({{"warning.ogg", track}, {"title.ogg", MakeWav(300)}}, "kelp_sov", &archive,
                                  &error)) << error;
    WriteBytes("bzx.akn", archive);
    archive[akn::HeaderSize + 1000] ^= 0x20;   // one bit of the first track's bytes
    WriteBytes("dmx.akn", archive);
    UseArchives(1);
    SetArchiveExtension("akn");
    SetArchiveKey("kelp_sov");

    const struct { const char* path; bool prepared; bool damaged; } cases[] = {
        {"bzx/warning.ogg", true, false},
        {"bzx/warning.ogg", false, false},   // kept from the case before
        {"dmx/warning.ogg", false, true},
        {"dmx/warning.ogg", true, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.path) + (c.prepared ? " read ahead" : " read at the start");
        if (c.prepared) PrepareMusic(c.path);
        for (int start = 0; start < 2; ++start) {
            if (c.damaged) {
                EXPECT_EQ(PlayMusic(c.path, PlayOnce), -1) << what;
                EXPECT_STREQ(CurrentMusicPath(), "") << what;
                EXPECT_EQ(platform_internal::PlayingMusicBytes(), nullptr) << what;
                continue;
            }
            ASSERT_EQ(PlayMusic(c.path, PlayOnce), 0) << what;
            ASSERT_NE(platform_internal::PlayingMusicBytes(), nullptr) << what;
            EXPECT_TRUE(*platform_internal::PlayingMusicBytes() == track) << what;
            AdvanceVirtualClock(900);
            EXPECT_EQ(IsMusicPlaying(), 1) << what << ", start " << start;
            AdvanceVirtualClock(200);
            EXPECT_EQ(IsMusicPlaying(), 0) << what << ", start " << start;
        }
    }
    // A track asked for and never played is let go when the audio closes.
    PrepareMusic("bzx/title.ogg");
}

// The game's own music and effects, packed by the build: Ogg Vorbis and MP3
// must decode from the archives just as the WAV fixtures above do.
TEST(GameAudio, PackedOggAndMp3Decode) {
    HeadlessSession session;
    ASSERT_TRUE(session.ok());
    const platform_internal::ArchiveSettings saved = platform_internal::CurrentArchiveSettings();
    UseArchives(1);
    SetArchiveExtension("akn");
#ifdef KAGE_ARCHIVE_KEY
    SetArchiveKey(KAGE_ARCHIVE_KEY);
#endif
    const char* music = "bzx/title.ogg";
    const char* effect = "efx/06_elect_01.mp3";
    if (FileSize(music) < 0 || FileSize(effect) < 0) {
        SetArchiveKey(saved.key.c_str());
        GTEST_SKIP() << "the game's sound archives are not built here";
    }
    int sound = LoadSound(effect, 3);
    EXPECT_GT(sound, 0) << effect;
    DeleteSound(sound);
    int ogg = LoadSound(music, 1);
    EXPECT_GT(ogg, 0) << music;
    DeleteSound(ogg);
    EXPECT_EQ(PlayMusic(music, PlayLoop), 0);
    EXPECT_EQ(IsMusicPlaying(), 1);
    StopMusic();
    UseArchives(saved.enabled ? 1 : 0);
    SetArchiveExtension(saved.extension.c_str());
    SetArchiveKey(saved.key.c_str());
}

}  // namespace
