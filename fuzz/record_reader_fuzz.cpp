// libFuzzer target: the record-file reader on arbitrary bytes. It must never crash or read out of
// bounds, and whatever it accepts must survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = engine::nrbf::Read({data, size});
  if (!doc) return 0;
  const auto rewritten = engine::nrbf::Write(doc->root, doc->libraryName);
  const auto again = engine::nrbf::Read(rewritten);
  if (!again || engine::nrbf::Write(again->root, again->libraryName) != rewritten) std::abort();
  return 0;
}
