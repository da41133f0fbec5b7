// The convention-card document reader: whatever it reads, it writes a
// document that reads back to the same content, and writing that again gives
// the same text (parse, write, parse).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "model/conventioncarddocument.h"

namespace {

bool SameRoot(const CCRoot& a, const CCRoot& b)
{
    return a.description == b.description && a.openings == b.openings && a.overcalls == b.overcalls &&
           a.afterInterference == b.afterInterference && a.slamConventions == b.slamConventions &&
           a.otherConventions == b.otherConventions && a.leads == b.leads && a.signals == b.signals;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CCDocument::SetStyledOutput(size % 2 == 1);
    CCDocument document(text);
    if (!document.IsValid()) {
        Check(document.GetMetaversion() == -1, "an unreadable document with a metaversion");
        Check(SameRoot(*document.GetRoot(), CCRoot()), "an unreadable document with content");
        return 0;
    }
    const std::string written = document.Write();
    CCDocument again(written);
    Check(again.IsValid(), "what was written cannot be read: " + written);
    Check(again.GetLegacyText() == document.GetLegacyText(), "the legacy text changed");
    if (document.GetLegacyText().empty())
        Check(SameRoot(*again.GetRoot(), *document.GetRoot()), "the content changed: " + written);
    Check(again.Write() == written, "writing again gives another text: " + written);
    return 0;
}
