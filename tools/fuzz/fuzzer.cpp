// libFuzzer's way to the reader that QUENDO_READER names. Without that variable the readers are listed.

#include "fuzz/readers.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const quendo::Reader &chosenReader()
{
    for (const quendo::Reader &reader : quendo::readers()) {
        if (qgetenv("QUENDO_READER") == reader.name)
            return reader;
    }
    for (const quendo::Reader &reader : quendo::readers())
        std::puts(reader.name);
    std::exit(EXIT_SUCCESS);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    chosenReader();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv); // libFuzzer ends the process by itself
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    static const quendo::Reader &reader = chosenReader();
    reader.feed(QByteArray(data, qsizetype(size)));
    return 0;
}
