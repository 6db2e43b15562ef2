#include "fuzz/readers.h"
#include "platform/files.h"
#include "support/programs.h"

#include <gtest/gtest.h>

namespace quendo {
namespace {

/// Each file is named after its reader: "report_form.seed". A seed is what the fuzzer starts from,
/// and must get through; any other file once showed a fault.
TEST(FoundInputs, AreReadOrRefused)
{
    const QFileInfoList inputs = QDir(sourcePath("tests/faults/inputs")).entryInfoList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo &input : inputs) {
        SCOPED_TRACE(qPrintable(input.fileName()));
        const auto reader = std::ranges::find_if(
            readers(), [&](const Reader &each) { return input.baseName() == each.name; });
        ASSERT_NE(reader, readers().end());
        const QByteArray bytes = readFile(input.filePath());
        EXPECT_NO_THROW(input.suffix() == u"seed" ? reader->read(bytes) : reader->feed(bytes));
    }
}

} // namespace
} // namespace quendo
