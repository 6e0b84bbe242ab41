// libFuzzer target for the colours-file reader. Any bytes must read without a crash, hang or leak, and what is
// read must survive the program's own save: every record is storable, and reading the written file gives the
// same records again.
#include "FuzzReport.h"
#include "colorlist/ColorListFile.h"

#include <cstddef>
#include <cstdint>

using namespace colorlist;

namespace {

[[noreturn]] void fail(const char* what, const ColorList& read, const ColorList& readBack)
{
    fuzz::fail("fuzz_ColorListFile", what, "saving", read, readBack);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ColorList records = parseColorList(bytes);
    for (const ColorEntry& record : records)
        if (!isStorable(record))
            fail("a record read from the file is not storable", records, {});

    const QByteArray written = serializeColorList(records);
    const ColorList again = parseColorList(written);
    // An empty list is written as the marker line alone, which reads back as that one record.
    if (records.isEmpty()) {
        if (written != QByteArrayView("\"(Empty)\"\r\n") || again != ColorList{{QString(emptyListMarkerName), {}}})
            fail("an empty list is not saved as the marker line", records, again);
        return 0;
    }
    if (again != records)
        fail("reading the saved file does not give the records read", records, again);
    if (serializeColorList(again) != written)
        fail("saving the records read back writes other bytes", records, again);
    return 0;
}
