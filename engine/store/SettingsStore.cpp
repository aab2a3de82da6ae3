/*
 * Keeps the settings in two maps: values_ answers every read, and pending_ holds the changes since
 * the last successful Flush, with nullopt marking a deletion. Setters and deletions update both,
 * so a read sees a change at once while the backend gets it only in Flush. The getters share
 * Mismatch for keys that hold another type. Prefs forwards static calls to one process-wide store,
 * which Install replaces.
 */
#include "engine/store/SettingsStore.h"

#include <sstream>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend)) {
  // Loaded values go straight into values_, not through Put, so they do not count as changes to be
  // written back.
  if (backend_)
    for (auto& [k, v] : backend_->Load()) values_.emplace(k, std::move(v));
}

SettingsStore::~SettingsStore() { Flush(); }

namespace {

const char* TypeName(const StoredValue& value) {
  if (std::holds_alternative<std::int32_t>(value)) return "an int";
  if (std::holds_alternative<float>(value)) return "a float";
  return "text";
}

template <class T>
const char* TypeName() {
  if constexpr (std::is_same_v<T, std::int32_t>) return "an int";
  if constexpr (std::is_same_v<T, float>) return "a float";
  return "text";
}

std::string Shown(std::int32_t v) { return std::to_string(v); }
std::string Shown(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
std::string Shown(std::string_view v) { return std::string("\"").append(v).append("\""); }

}  // namespace

// F is separate from T because GetString passes a string_view fallback but returns a std::string.
// Shown formats the F, and T(fallback) makes the result. warned_ is mutable so that the const
// getters can record the key.
template <class T, class F>
T SettingsStore::Mismatch(std::string_view key, const StoredValue& held, const F& fallback) const {
  if (warned_.find(key) == warned_.end()) {
    warned_.emplace(key);
    std::string line = "Stored setting \"";
    line.append(key).append("\" holds ").append(TypeName(held)).append(", not ").append(TypeName<T>());
    line.append("; it reads as ").append(Shown(fallback));
    Log::Warning(line);
  }
  return T(fallback);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return Mismatch<std::int32_t>(key, it->second, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return Mismatch<float>(key, it->second, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return Mismatch<std::string>(key, it->second, fallback);
}

// A later change to a key replaces the pending one: setting 1 and then 2 before a Flush commits
// only 2. The new value may also be of another type than the old.
void SettingsStore::Put(std::string_view key, StoredValue value) {
  std::string k(key);
  values_.insert_or_assign(k, value);
  pending_.insert_or_assign(std::move(k), std::move(value));
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // An absent key needs no new entry: a key set earlier would still be in values_, and one deleted
  // earlier already has its nullopt in pending_.
  if (it == values_.end()) return;
  values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
  // Runs before values_ is cleared, since the keys come from there. It overwrites unflushed sets
  // with deletions and leaves earlier pending deletions in place.
  for (auto& [k, v] : values_) pending_.insert_or_assign(k, std::nullopt);
  values_.clear();
}

bool SettingsStore::Flush() {
  if (pending_.empty()) return true;
  if (!backend_) {
    // With nowhere to write, the changes are dropped from pending_ but stay in values_, so
    // HasPendingChanges turns false again.
    pending_.clear();
    return true;
  }
  if (!backend_->Commit(pending_)) return false;
  pending_.clear();
  return true;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
  // Created on first use, so Prefs works before Install has been called.
  static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
  return store;
}
}  // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) { return Store().GetInt(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::Save() { return Store().Flush(); }

// References obtained from Store() before this call dangle afterwards, because the old store is
// destroyed here.
void Prefs::Install(std::unique_ptr<SettingsStore> store) {
  auto& current = Current();
  if (current) current->Flush();
  // A null argument installs an empty in-memory store, so Store() always has an object to
  // dereference.
  current = store ? std::move(store) : std::make_unique<SettingsStore>();
}

SettingsStore& Prefs::Store() { return *Current(); }

}  // namespace engine
