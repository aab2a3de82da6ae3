#pragma once
// The whole run's log as `expect log contains` and `expect log lacks` read it: every line still in
// the log's recent ring when the script starts (the start-up), and every line written while it
// plays, however many. Each distinct text is kept once.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace automation {

class RunLog {
 public:
  RunLog();
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  // Some line's text includes `text`.
  bool Contains(std::string_view text) const;

 private:
  int listener_ = 0;
  mutable std::mutex mutex_;  // the log may be written from any thread
  std::unordered_set<std::string> texts_;
};

}  // namespace automation
