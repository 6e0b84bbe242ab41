// libFuzzer target for the palette readers. Any bytes must read in each format without a crash, hang or leak; what
// is read must be entries the colours file can store, and survive an export in every format: reading the file
// written gives the same values, and the same names (their CSS names through CSS).
#include "FuzzReport.h"

#include "../colorlist/PaletteLists.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/PaletteFormats.h"
#include "colorlist/PaletteWriters.h"

#include <cstddef>
#include <cstdint>

using namespace colorlist;
using paletteLists::names;
using paletteLists::values;

namespace {

[[noreturn]] void fail(const char* what, const ColorList& read, const ColorList& readBack)
{
    fuzz::fail("fuzz_Palette", what, "exporting", read, readBack);
}

bool isUpperHex(const QString& value)
{
    if (value.size() != 6)
        return false;
    for (QChar c : value) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

// The names an export in the format gives back to an import: the entries' own, or through CSS their CSS names and
// through Design Tokens their token names, which the import cuts as it cuts any name (lower case can make a name
// longer, and a number added to make it unique too).
QStringList namesReadBack(PaletteFormat format, const ColorList& entries)
{
    if (format != PaletteFormat::Css && format != PaletteFormat::Tokens)
        return names(entries);
    QStringList spelled = format == PaletteFormat::Css ? cssNames(names(entries)) : tokenNames(names(entries));
    for (qsizetype i = 0; i < spelled.size(); ++i)
        spelled[i] = importedName(spelled[i], entries[i].value);
    return spelled;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PaletteFormat formats[] = {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::Text,
                                     PaletteFormat::Tokens};
    for (PaletteFormat read : formats) {
        const ColorList entries = importedEntries(readPalette(read, bytes));
        for (const ColorEntry& entry : entries) {
            if (!isStorable(entry) || entry.name.isEmpty() || entry.name.size() > maxImportedNameLength ||
                isEmptyListMarker(entry) || !isUpperHex(entry.value))
                fail("an imported entry is not one the list stores", entries, {});
        }
        for (PaletteFormat written : formats) {
            const PaletteExport palette = writePalette(written, entries);
            if (palette.written != entries.size() || palette.leftOut != 0)
                fail("an export left out an imported entry", entries, {});
            const ColorList again = importedEntries(readPalette(written, palette.bytes));
            if (values(again) != values(entries))
                fail("the export does not read back with the same values", entries, again);
            if (names(again) != namesReadBack(written, entries))
                fail("the export does not read back with the same names", entries, again);
        }
    }
    return 0;
}
