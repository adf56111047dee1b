/*
 * Exercises the file, settings, codec, scrambler, archive and URL helpers, in large part against
 * real files under the data folder. Most of these helpers are static calls on state that the whole
 * process shares, so the order of Load, Set and SetDataDir within a test matters. The two stores
 * follow the data folder: tests switch it to reach other stored files, then read the values back.
 * One test runs another as a child process, hands it a folder through the environment and kills
 * it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/scrambler.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/zip.h"
#include "tests/support/child_test.h"
#include "tests/support/expected_errors.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

TEST(Files, ConfinesNamesToTheirFolder) {
    fs::path folder = Files::DataDir() / "packs";
    // The backslash counts as a separator and "a/.." cancels out, which leaves b/c.txt.
    EXPECT_EQ(Files::Confine(folder, "a/../b\\c.txt"), folder / "b/c.txt");
    // Two dots that only begin a longer name are no step to the parent, and a trailing slash on
    // the folder changes nothing.
    EXPECT_EQ(Files::Confine(folder / "", "..a"), folder / "..a");
    fs::create_directories(folder);
    // The target is read from where the link stands, so it leads to the data folder, one level
    // above packs.
    fs::create_directory_symlink("..", folder / "link");
    // The first three names mean the folder itself, which is no file inside it. "../packs2/x"
    // would pass a plain comparison of text prefixes, and "../packs/x" is refused although it
    // climbs out and comes back in. "link/x" looks harmless as text and fails only because the
    // link is followed.
    for (const char* name : {"", ".", "a/..", "../packs2/x", "../packs/x", "..\\x", "/etc/passwd", "link/x"})
        EXPECT_FALSE(Files::TryConfine(folder, name)) << name;
}

// Downloaded content lives in the data folder's folders: never in one of the player's own files beside them, nor in a
// folder that would take one's name.
TEST(Files, ContentKeepsClearOfThePlayersOwnFiles) {
    const fs::path data = Files::DataDir();
    EXPECT_EQ(Files::TryConfineContent(data, "VORUZ/ok.txt"), data / "VORUZ/ok.txt");
    EXPECT_EQ(Files::TryScriptFolder("FISH_AB"), data / "FISH_AB");
    // Each name is tried both as a content path and as a script folder. Those with a part after
    // the slash would need a folder where the player's file belongs, so the first part alone
    // decides.
    for (const char* name : {"url.json", "url.json/x.txt", "stored_settings.json/x.txt", "credentials.json/a/b",
                             "XYCfg.json/x", "beauty_share.png/x"}) {
        EXPECT_FALSE(Files::TryConfineContent(data, name)) << name;
        EXPECT_FALSE(Files::TryScriptFolder(name)) << name;
    }
    // A script folder needs a name of its own within the data folder: the data folder itself, its
    // parent and an absolute path elsewhere do not count.
    for (const char* name : {"", ".", "..", "/tmp", "log.txt"}) EXPECT_FALSE(Files::TryScriptFolder(name)) << name;
}

// A link is judged by where it leads, whether or not anything is there: one that leads out of its folder, or to one of
// the player's own files, is refused as that place itself would be.
TEST(Files, LinksAreJudgedByWhereTheyLead) {
    const fs::path data = Files::DataDir(), pack = data / "pack", outside = data.parent_path() / "outside";
    // Write makes the folders that are missing, so outside and pack exist before the links are
    // placed.
    Files::Write(outside / "diary.txt", "x");
    Files::Write(pack / "own.txt", "x");
    // "hop" gets out only through "dangling", so one step of following is not enough, and "loop"
    // never arrives anywhere. "up" starts in pack: one step up and back into pack, then two up to
    // the data folder's parent, and so into outside. "mine" is the one link that stays within.
    const std::pair<const char*, fs::path> links[] = {{"out", outside / "diary.txt"},
                                                      {"dangling", outside / "new.txt"},
                                                      {"folder", outside},
                                                      {"gone", outside / "gone/deep"},
                                                      {"player", data / "credentials.json"},
                                                      {"hop", "dangling"},
                                                      {"loop", "loop"},
                                                      {"up", "../pack/../../outside/x"},
                                                      {"mine", "own.txt"}};
    for (const auto& [name, target] : links) fs::create_symlink(target, pack / name);
    // "folder/x" and "folder/new/y" pass through a link in the middle of the path, so checking the
    // last part alone would let them by.
    for (const char* name : {"out", "dangling", "folder/x", "folder/new/y", "gone", "player", "hop", "loop", "up"}) {
        const fs::path path = pack / name;
        EXPECT_FALSE(Files::TryConfine(pack, name)) << name;
        EXPECT_FALSE(Files::TryConfineContent(data, "pack/" + std::string(name))) << name;
        EXPECT_FALSE(Files::TryScriptPath(path.string(), false)) << name;
        EXPECT_FALSE(Files::TryScriptPath(path.string(), true)) << name;
        EXPECT_FALSE(Files::TryScriptFolder(path.string())) << name;
    }
    // A link that stays inside is accepted, and the answer is the path of the link, not of the
    // own.txt behind it.
    EXPECT_EQ(Files::TryScriptPath((pack / "mine").string(), true), pack / "mine");
    // The folder "new" does not exist; the step into it and back still cancels out.
    EXPECT_EQ(Files::TryConfineContent(data, "pack/new/../mine"), pack / "mine");
}

TEST(Files, AnUnfinishedWriteLeavesTheOldContent) {
    fs::path file = Files::DataDir() / "deep/file";
    Files::Write(file, "old");
    // The AtomicFile is a temporary that dies at the end of this statement, with half of its
    // content written and nothing called to finish it.
    AtomicFile(file).Write("half of the n");
    EXPECT_EQ(Files::Read(file), "old");
    // A count of one means that the abandoned write left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    // A folder has no content to read, and TryRead says so with an empty result.
    EXPECT_FALSE(Files::TryRead(file.parent_path()));
}

TEST(Settings, AreReadByDottedKeyAndMistakesNameTheirLine) {
    fs::path file = Files::DataDir() / "s.yaml";
    // 00700 and 1.10 are there to be read as text: taken as numbers they would come back as 700
    // and 1.1, and the joined string below would differ.
    Files::Write(file, "hall:\n  port: 9000\n  key: 00700\n  version: 1.10\n  host: reef\n");
    Settings::Load(file);
    // Set comes after Load and adds a nested key that the file lacks, without disturbing the
    // loaded ones.
    Settings::Set("hall.debug.on", true);
    EXPECT_EQ(Settings::GetInt("hall.port"), 9000);
    EXPECT_EQ(Settings::GetString("hall.key") + Settings::GetString("hall.version"), "007001.10");
    EXPECT_TRUE(Settings::GetBool("hall.debug.on"));
    EXPECT_EQ(Settings::GetInt("hall.none", 3), 3);
    EXPECT_THAT([] { Settings::GetInt("hall.none"); }, ThrowsMessage<Error>(HasSubstr("s.yaml: hall.none")));
    EXPECT_THAT([] { Settings::GetInt("hall.host", 0); }, ThrowsMessage<Error>(HasSubstr("s.yaml:5: hall.host")));
    for (const char* broken : {"a: 1\nb: c: d\n", "a: 1\na: 2\n"}) {
        Files::Write(file, broken);
        EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<Error>(HasSubstr("s.yaml:2: ")));
    }
}

TEST(StoredSettings, OutliveTheRunAndADamagedFileStartsAfresh) {
    fs::path home = Files::DataDir();
    StoredSettings::SetFloat("volume", 0.3f);
    StoredSettings::SetString("name", "鱼");
    ProtectedStore::Set("token", "abc");

    // The damaged file is in place before the switch, so the first lookup in the new folder meets
    // JSON that breaks off in the middle of a key.
    Files::Write(home / "other/stored_settings.json", "{\"volu");
    Files::SetDataDir(home / "other");
    // Damage reads as an empty store rather than as an error, and nothing from the former folder
    // shines through.
    EXPECT_FALSE(StoredSettings::HasKey("volume"));
    EXPECT_FALSE(ProtectedStore::Get("token"));

    // Back in the first folder the values are found again, so neither the switch nor the damaged
    // file cost anything.
    Files::SetDataDir(home);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.3f);
    // "name" holds text, so asking for a number gives the fallback instead of throwing.
    EXPECT_EQ(StoredSettings::GetInt("name", -1), -1);
    EXPECT_EQ(ProtectedStore::Get("token"), "abc");
    // Readable and writable by the owner alone; group and others get no bits at all.
    EXPECT_EQ(fs::status(home / "credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ProtectedStore::Delete("token");
    // The deleted value must be gone from the file on disk, not just from memory.
    EXPECT_THAT(Files::Read(home / "credentials.json"), Not(HasSubstr("abc")));
}

// The environment variable through which the killing test tells its child where to write. Without
// it the child test skips itself.
constexpr const char* kWriterFolder = "FISH_SETTINGS_WRITER_FOLDER";
// Long enough that a write takes time, which gives the kill a chance to land inside one.
constexpr size_t kShoalLength = 300000;

// Killed at three moments while it writes a large value again and again, the writer leaves one whole value behind.
TEST(StoredSettings, SurviveAKillInTheMiddleOfAWrite) {
    // Worked out once before the loop, because SetDataDir below changes what DataDir() returns in
    // the later rounds.
    const fs::path folder = Files::DataDir() / "killed";
    for (const int millis : {3, 17, 41}) {
        {
            ChildTest writer("StoredSettingsWriterChild.WritesUntilKilled", {Format("{0}={1}", kWriterFolder, folder)},
                             Files::DataDir() / "writer.log");
            // Waits up to 2000 times 5 ms, about ten seconds, for the first whole value; a kill
            // before that would leave nothing to read. In later rounds the file of the round
            // before is already there, so the wait ends at once, and that older whole value is a
            // valid result too.
            for (int tries = 0; !Files::Exists(folder / "stored_settings.json") && tries < 2000; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(millis));
            // An empty status means that the writer still runs. Had it ended by itself, the kill
            // would prove nothing.
            ASSERT_FALSE(writer.Status()) << writer.Output();
        }  // SIGKILL
        Files::SetDataDir(folder);
        const std::string shoal = StoredSettings::GetString("shoal");
        // An ASSERT, since the next check reads shoal[0] and needs a value that is not empty.
        ASSERT_EQ(shoal.size(), kShoalLength) << millis;
        // The writer fills each value with a single letter, so a second letter would betray a
        // mixture of two writes.
        EXPECT_EQ(shoal.find_first_not_of(shoal[0]), std::string::npos) << millis;
    }
    // A writer killed between its temporary file and the rename leaves the first behind; the next write into the
    // folder clears it, unless its writer still runs.
    const pid_t gone = fork();
    // The child leaves through _exit, which skips the exit handlers and buffered output that it
    // inherited from the test process.
    if (gone == 0) _exit(0);
    // Once waited for, the process is gone entirely, and its number can stand for a writer that no
    // longer runs.
    waitpid(gone, nullptr, 0);
    // A temporary file carries its writer's process number in its name. The first belongs to the
    // child that just ended, the second to process 1, which runs as long as the system does.
    const fs::path leftover = folder / Format(".{0}-1.tmp", gone), running = folder / ".1-1.tmp";
    std::ofstream(leftover) << "half";
    std::ofstream(running) << "half";
    StoredSettings::SetString("after", "the kills");
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(running));
}

TEST(StoredSettingsWriterChild, WritesUntilKilled) {
    const char* folder = std::getenv(kWriterFolder);
    if (!folder) GTEST_SKIP() << "StoredSettings.SurviveAKillInTheMiddleOfAWrite runs it in a process of its own";
    Files::SetDataDir(folder);
    // Runs until the kill. The letter moves on with each round, from 'a' in round 0 to 'z' in
    // round 25 and back to 'a' in round 26, so neighbouring writes differ.
    for (int round = 0;; ++round) StoredSettings::SetString("shoal", std::string(kShoalLength, 'a' + round % 26));
}

TEST(Codec, MatchesKnownAnswersAndRefusesDamage) {
    // One, two and three input bytes give two, one and no padding signs, and the last group also
    // needs the '/' of the alphabet.
    EXPECT_EQ(Base64Encode("f") + Base64Encode("fo") + Base64Encode("\xFF\xFE\xFD"), "Zg==Zm8=//79");
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg=="), "foob");
    // In turn: padding left out, too much padding, a letter after the padding, and a sign outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!g="}) EXPECT_THROW(Base64Decode(text), Error) << text;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    std::string key = HexDecode("133457799BBCDFF1");
    // Eight bytes go in and eight come out: no padding block is added. For the same reason the
    // five bytes of "short" are refused below, being no whole block.
    EXPECT_EQ(HexEncode(DesEncrypt(HexDecode("0123456789ABCDEF"), key)), "85e813540f0ab405");
    EXPECT_EQ(HexEncode(DesDecrypt(HexDecode("85e813540f0ab405"), key)), "0123456789abcdef");
    EXPECT_THROW(DesEncrypt("short", key), Error);

    std::string shoal(100000, 'f'), stream = Deflate(shoal);
    EXPECT_EQ(Inflate(stream), shoal);
    // The limit is on the unpacked size: this short stream grows to 100000 bytes, far above 1000.
    EXPECT_THROW(Inflate(stream, 1000), Error);
    // A stream without its last byte must throw, not hand back what was unpacked so far.
    EXPECT_THROW(Inflate(stream.substr(0, stream.size() - 1)), Error);
}

TEST(Codec, AnInflaterReadsOneStreamAfterAnotherAsInflateDoes) {
    const std::string shoal(100000, 'f'), stream = Deflate(shoal);
    // "tail" carries bytes after the end of its stream; the Inflater must treat them just as the
    // free function does.
    const std::string broken = stream.substr(0, stream.size() - 1), tail = stream + "after the end";
    Inflater inflater;
    // Small after large after small: the kept buffer grows and is reused, and a failure spoils nothing after it.
    for (const std::string& input : {Deflate("tuna"), stream, Deflate(""), tail, Deflate("$fs\x05")})
        EXPECT_EQ(inflater.Inflate(input), Inflate(input));
    EXPECT_THROW(inflater.Inflate(broken), Error);
    EXPECT_THROW(inflater.Inflate(stream, 1000), Error);
    EXPECT_THROW(inflater.Inflate("not compressed"), Error);
    // A limit equal to the unpacked size is still enough, one byte less is not. This also shows
    // that the three failures before it left the Inflater usable.
    EXPECT_EQ(inflater.Inflate(stream, shoal.size()), shoal);
    EXPECT_THROW(inflater.Inflate(stream, shoal.size() - 1), Error);
}

TEST(Scrambler, GivesTheKeyStreamsRemaindersForEveryModulus) {
    // Over zero bytes the scrambled result is the key stream itself, so the expected bytes can be
    // worked out directly.
    const std::string plain(600, '\0');
    // 256 is the largest modulus whose remainders, 0 to 255, still fit in one byte; with 1 every
    // remainder is 0.
    for (uint32_t modulus = 1; modulus <= 256; ++modulus) {
        const Scrambler scrambler{.modulus = modulus};
        std::string expected = plain, scrambled = plain;
        uint32_t key = 0x0a1b + modulus;
        // The comma runs its left side first: the key steps, then gives its remainder. The first
        // byte therefore comes from Next(start), never from the start key itself.
        for (char& byte : expected) byte = static_cast<char>(key = scrambler.Next(key), key % modulus);
        scrambler.Apply(0x0a1b + modulus, scrambled);
        EXPECT_EQ(scrambled, expected) << modulus;
    }
}

TEST(Scrambler, KeptKeyStreamsScrambleAsTheScramblerDoes) {
    const Scrambler scrambler;
    KeyStreamCache cache(scrambler);
    // Keys that share a slot, a key that comes back with a longer body, and a body too long to keep.
    for (const auto& [key, length] : {std::pair<uint32_t, size_t>{7, 30},
                                      {7 + 512, 30},
                                      {7, 30},
                                      {7, 200},
                                      {7, 5},
                                      {9, KeyStreamCache::kLongestKept + 1},
                                      {9, 0}}) {
        // The order of the pairs matters, since one cache serves them all: 519 comes between two
        // uses of key 7, the 200-byte body needs more stream than the 30 bytes before it, and the
        // 5-byte body needs less.
        std::string expected(length, 'x'), scrambled = expected;
        scrambler.Apply(key, expected);
        cache.Apply(key, scrambled);
        EXPECT_EQ(scrambled, expected) << key << " " << length;
    }
}

TEST(Zip, ExtractsInsideItsFolderOnlyAndNeedsThePassword) {
    fs::path archive = Files::DataDir() / "pack.zip", out = Files::DataDir() / "out";
    // The first entry would land beside "out" in the data folder; the last one, ending in a slash,
    // is a folder without content.
    WriteZip(archive, {{"../escaped", "x"}, {"a/b/fish.txt", "tuna"}, {"empty/", ""}}, "open sesame");
    ZipReader reader = ZipReader::FromBytes(Files::Read(archive), "open sesame");
    std::vector<bool> extracted;
    // Extract answers false for the escaping entry instead of throwing, so the entries after it
    // are still unpacked.
    for (const auto& entry : reader.Entries()) extracted.push_back(reader.Extract(entry, out));
    EXPECT_THAT(extracted, ElementsAre(false, true, true));
    EXPECT_EQ(Files::Read(out / "a/b/fish.txt"), "tuna");
    EXPECT_TRUE(fs::is_directory(out / "empty"));
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "escaped"));
    EXPECT_THROW(ZipReader::Open(archive, "wrong").Read(reader.Entries()[1]), Error);
    EXPECT_THROW(ZipReader::FromBytes("not an archive"), Error);
}

TEST(OpenUrl, OpensWebAndStoreAddressesOnly) {
    // Names the host whose web addresses may be opened.
    Settings::Set("pages.reef", "https://reef.example");
    for (const char* url : {"https://reef.example/?a=1&b=$(x)", "file:///etc/passwd", "--help", "http://a b",
                            "javascript:1", "https://", "market://details?id=fish"})
        OpenUrl(url);
    // The query arrives with its "$(x)" untouched. The refused ones include a local file, an
    // address without a host, one with a space, and "--help", which an opener would take for an
    // option.
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://reef.example/?a=1&b=$(x)", "market://details?id=fish"));
    // What follows the scheme of a refused address may be a token: it is not logged.
    OpenUrl("intent://open?t=t0ken-of-the-player");
    EXPECT_TRUE(WasLogged("Not opening an address of the scheme 'intent'"));
    EXPECT_FALSE(WasLogged("t0ken-of-the-player"));
}

// Without a desktop opener the address is logged without its query and fragment, which may carry a token.
TEST(OpenUrl, ANoteOfAFailedOpenerHoldsNoQuery) {
    Settings::Set("pages.reef", "https://reef.example");
    // With recording off, OpenUrl tries to start a real opener; the PATH set next holds none, so
    // starting it fails.
    RecordOpenedUrls(false);
    setenv("PATH", "/nonexistent/fishhall", true);  // Each test starts with the environment as it was.
    EXPECT_FALSE(OpenUrl("https://reef.example/help/faq?t=t0ken-of-the-player#t0ken-too"));
    EXPECT_FALSE(OpenUrl("market://details?id=fish&t=t0ken-of-the-player"));
    // The web address keeps its host and path up to the '?'. A store address is cut down to its
    // scheme, since all that tells it apart stands in the query.
    EXPECT_TRUE(WasLogged("Cannot open https://reef.example/help/faq: xdg-open does not start"));
    EXPECT_TRUE(WasLogged("Cannot open market: xdg-open does not start"));
    EXPECT_FALSE(WasLogged("t0ken"));
}
