#pragma once
// Stored settings: a persistent key-value store of ints, floats and strings.
//
// Every key holds one value of one type. Reading a key as another type than it holds answers
// that type's default (the fallback passed in, 0, 0.0 or ""), exactly like reading an absent
// key, and logs one warning naming the key (once per key and run); has-key answers for any type. Reads come from memory; changes are kept as pending and
// written out by Flush() (the engine flushes at the end of every frame that changed something,
// and at quit), so a process killed at any moment loses at most the unflushed changes.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::int32_t, float, std::string>;

// Where the settings live between runs. Load answers everything stored; Commit writes a batch of
// changes (nullopt = delete) all or nothing.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;
  virtual std::map<std::string, StoredValue> Load() = 0;
  virtual bool Commit(const std::map<std::string, std::optional<StoredValue>>& changes) = 0;
};

// Settings read once and never written: a run that cannot save (a read-only data directory)
// still plays with what was stored.
class FixedSettingsBackend final : public SettingsBackend {
 public:
  explicit FixedSettingsBackend(std::map<std::string, StoredValue> values) : values_(std::move(values)) {}
  std::map<std::string, StoredValue> Load() override { return values_; }
  bool Commit(const std::map<std::string, std::optional<StoredValue>>&) override { return true; }

 private:
  std::map<std::string, StoredValue> values_;
};

class SettingsStore {
 public:
  // With no backend the store lives in memory only (tests, `--data-dir` not writable).
  explicit SettingsStore(std::unique_ptr<SettingsBackend> backend = nullptr);
  ~SettingsStore();

  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::map<std::string, StoredValue, std::less<>>& All() const { return values_; }
  bool HasPendingChanges() const { return !pending_.empty(); }
  // Writes the pending changes in one transaction. Answers false (and keeps them pending) when
  // the backend refused them.
  bool Flush();

 private:
  void Put(std::string_view key, StoredValue value);
  // The fallback, after warning (once for the key) that it holds another type than asked.
  template <class T, class F>
  T Mismatch(std::string_view key, const StoredValue& held, const F& fallback) const;

  std::unique_ptr<SettingsBackend> backend_;
  std::map<std::string, StoredValue, std::less<>> values_;
  std::map<std::string, std::optional<StoredValue>> pending_;
  mutable std::set<std::string, std::less<>> warned_;
};

// The stored settings of the running game, as the game code reaches them. Backed by the store
// installed with Install (an in-memory store until then).
class Prefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();

  // Replaces the current store (the previous one is flushed and dropped).
  static void Install(std::unique_ptr<SettingsStore> store);
  static SettingsStore& Store();
};

}  // namespace engine
