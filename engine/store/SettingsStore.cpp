#include "engine/store/SettingsStore.h"

namespace engine {

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend)) {
  if (backend_)
    for (auto& [k, v] : backend_->Load()) values_.emplace(k, std::move(v));
}

SettingsStore::~SettingsStore() { Flush(); }

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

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
  if (it == values_.end()) return;
  values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
  for (auto& [k, v] : values_) pending_.insert_or_assign(k, std::nullopt);
  values_.clear();
}

bool SettingsStore::Flush() {
  if (pending_.empty()) return true;
  if (!backend_) {
    pending_.clear();
    return true;
  }
  if (!backend_->Commit(pending_)) return false;
  pending_.clear();
  return true;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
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

void Prefs::Install(std::unique_ptr<SettingsStore> store) {
  auto& current = Current();
  if (current) current->Flush();
  current = store ? std::move(store) : std::make_unique<SettingsStore>();
}

SettingsStore& Prefs::Store() { return *Current(); }

}  // namespace engine
