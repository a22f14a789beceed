/*
 * Puts a countdown in front of the real disk that decides when changes to it begin to fail, and
 * offers helpers for tests of saving: an outage played through, plain file access and random
 * damage to JSON. Write, Rename and Remove first ask NextFault and carry out the full operation
 * only when it reports no error; reading is not counted. The countdown and its results are guarded
 * by one mutex, because writing goes on in the background while a test asks about them.
 */
#include "support/faulty_file_system.h"

#include "platform/storage/storage.h"

#include "platform/storage/storage_notices.h"

#include <gmock/gmock.h>

#include <fstream>

namespace cw {

void FaultyFileSystem::FailAfter(int operations, Outage kind)
{
    const std::lock_guard lock(mutex);
    operationsLeft = operations;
    outage = kind;
    // `writeCount` is left alone, so it runs over the object's whole life. Repair in turn leaves
    // `hasFailed` as it is, so a test can still ask after the outage.
    hasFailed = false;
}

void FaultyFileSystem::Repair()
{
    const std::lock_guard lock(mutex);
    operationsLeft.reset();
}

bool FaultyFileSystem::HasFailed()
{
    const std::lock_guard lock(mutex);
    return hasFailed;
}

int FaultyFileSystem::WriteCount()
{
    const std::lock_guard lock(mutex);
    return writeCount;
}

std::error_code FaultyFileSystem::Write(const Path& path, std::string_view contents)
{
    // NextFault locks the mutex itself and lets go before it returns. The lock below must
    // therefore come after this call, as a std::mutex cannot be taken twice by one thread. A
    // failed write of 100 bytes leaves 50 and is not counted.
    if (const std::error_code fault = NextFault()) {
        disk->Write(path, contents.substr(0, contents.size() / 2));
        return fault;
    }
    const std::lock_guard lock(mutex);
    ++writeCount;
    return disk->Write(path, contents);
}

std::error_code FaultyFileSystem::Rename(const Path& from, const Path& to)
{
    const std::error_code fault = NextFault();
    return fault ? fault : disk->Rename(from, to);
}

std::error_code FaultyFileSystem::Remove(const Path& path)
{
    const std::error_code fault = NextFault();
    return fault ? fault : disk->Remove(path);
}

std::error_code FaultyFileSystem::NextFault()
{
    const std::lock_guard lock(mutex);
    // No value means no outage is planned. After FailAfter(2) the count goes 2, 1, 0: two
    // operations pass and the third fails. It then stays below zero, so an outage for good goes on
    // until Repair, while the reset below ends a single one at once.
    if (!operationsLeft || (*operationsLeft)-- > 0)
        return {};
    if (outage == Outage::Once)
        operationsLeft.reset();
    hasFailed = true;
    return std::make_error_code(std::errc::no_space_on_device);
}

void ExpectAnOutageAndItsEndOnScreen(FaultyFileSystem& files, const std::function<void(int)>& write,
                                     const std::function<std::vector<std::string>()>& takeErrors)
{
    using testing::HasSubstr;
    // Writing goes on in the background: what failed is known once it is over.
    const auto flush = [] {
        if (Storage::Find())
            Storage::Get().Flush();
    };
    // Zero lets nothing through, so the first operation of the write already fails, and any
    // further attempt before Repair fails too.
    files.FailAfter(0, FaultyFileSystem::Outage::ForGood);
    write(1);
    flush();
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_THAT(StorageNotices::Held(), testing::ElementsAre(HasSubstr("disk is full")));
    files.Repair();
    write(2);
    flush();
    // The held notice has to go once a write succeeds, and the good news must be waiting as a
    // passing one.
    EXPECT_THAT(StorageNotices::Held(), testing::IsEmpty());
    EXPECT_THAT(StorageNotices::TakeNext(), testing::Optional(HasSubstr("saved again")));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::string contents;
    MakeDiskFileSystem()->Read(path, contents);
    return contents;
}

void WriteFile(const std::filesystem::path& path, std::string_view contents)
{
    // The temporary stream closes at the end of this statement, so the file can be read as soon as
    // this returns.
    std::ofstream(path, std::ios::binary) << contents;
}

std::string Damage(std::string json, std::mt19937& random)
{
    // Wrong types, numbers too large for a double or a 64-bit integer, odd strings, and nesting
    // 5000 deep to try a recursive parser.
    static const std::vector<std::string> hostileValues{"null",
                                                        "[]",
                                                        "{}",
                                                        "true",
                                                        "-1",
                                                        "0",
                                                        "1e38",
                                                        "1e999",
                                                        "99999999999999999999",
                                                        R"("")",
                                                        R"("nan")",
                                                        R"("../../save")",
                                                        R"("{\"x\":[]}")",
                                                        std::string(5000, '[') + std::string(5000, ']')};

    // One text in four is cut, to anything from nothing to one byte short. The text must not be
    // empty, since the remainder by its size would be undefined.
    if (random() % 4 == 0)
        return json.substr(0, random() % json.size());
    for (auto changes = 1 + random() % 3; changes > 0; --changes) {
        const size_t place = random() % json.size();
        const size_t colon = json.find("\": ", place);
        if (random() % 3 == 0 || colon == std::string::npos) {
            json[place] = static_cast<char>(random());
        } else {
            // Keeping the syntax whole lets the damage get past the parser.
            const size_t value = colon + 3;
            // In `"count": 5,` the value begins three characters after the closing quote of the
            // name and ends before the comma, so just the 5 is swapped. The search relies on a
            // space after the colon.
            json.replace(value, json.find_first_of(",\n", value) - value,
                         hostileValues[random() % hostileValues.size()]);
        }
    }
    return json;
}

}  // namespace cw
