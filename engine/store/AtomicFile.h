#pragma once
// Whole-file reads and crash-safe whole-file writes for the small files under the data directory.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Replaces `target` so that anyone opening it — also after a crash or power loss at any moment —
// finds either the old content or the new, never a mix: the bytes go to a temporary file in the
// same directory, are synced, renamed over the target, and the directory is synced. A failure
// leaves the old file as it was, removes the temporary file, logs a warning and answers false.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Removes the temporary files that WriteFileAtomically leaves in `dir` when the process dies
// in the middle of a write (".NAME.XXXXXX", regular files, untouched for `minAge` — a younger one
// may belong to a write still going on). Answers how many it removed.
std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& dir,
                                      std::chrono::seconds minAge = std::chrono::seconds(2));

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

// Renames a damaged file to "<file>.damaged-<UTC timestamp>" (with a counter when that exists),
// so that it is kept for inspection but no longer read. Answers the new path, or nothing (with a
// warning) when the rename failed.
std::optional<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& file);

// "20261223T102431Z": the suffix used for set-aside files.
std::string DamagedTimestamp();

}  // namespace engine
