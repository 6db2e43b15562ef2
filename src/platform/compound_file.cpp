/*
 * Packs one stream into a compound file and takes one out again, with libgsf and wholly in memory.
 * Both directions hold the library's objects through owned(), so that an early return or an
 * exception releases them too.
 */
#include "platform/compound_file.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QScopeGuard>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <memory>

namespace quendo {
namespace {

// Takes over the reference that a libgsf constructor returns. Null is allowed, since unique_ptr
// then calls no deleter.
template <class Object>
auto owned(Object *object)
{
    return std::unique_ptr<Object, decltype(&g_object_unref)>(object, g_object_unref);
}

const guint8 *bytesOf(const QByteArray &content)
{
    return reinterpret_cast<const guint8 *>(content.constData());
}

} // namespace

QByteArray compoundFile(const char *streamName, const QByteArray &content)
{
    gsf_init();
    const auto memory = owned(gsf_output_memory_new());
    const auto file = owned(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())));
    const auto stream = owned(gsf_outfile_new_child(GSF_OUTFILE(file.get()), streamName, false));
    // The order matters: the stream must be complete before its container is closed, and closing
    // the container writes the directory that makes the bytes in `memory` a readable file.
    if (!gsf_output_write(stream.get(), content.size(), bytesOf(content)) || !gsf_output_close(stream.get())
        || !gsf_output_close(file.get()))
        throw Failure("Tabulku se nepodařilo sestavit.", fileFailureTitle);
    // Copies the bytes, because `memory` frees its buffer on return.
    return {reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            qsizetype(gsf_output_size(memory.get()))};
}

std::optional<QByteArray> compoundStream(const QByteArray &file, const char *streamName)
{
    gsf_init();
    // libgsf prints what it finds wrong, in words for programmers. The caller tells the user.
    const GLogFunc printing = g_log_set_default_handler([](auto...) {}, nullptr);
    // The handler is shared by the whole process, so it is put back on every way out.
    const auto printAgain = qScopeGuard([printing] { g_log_set_default_handler(printing, nullptr); });

    // With `false` libgsf neither copies nor frees the bytes, so `file` must outlive these
    // objects.
    const auto memory = owned(gsf_input_memory_new(bytesOf(file), file.size(), false));
    const auto container = owned(gsf_infile_msole_new(memory.get(), nullptr));
    const auto stream = owned(container ? gsf_infile_child_by_name(container.get(), streamName) : nullptr);
    // The size comes from the file itself and may be damaged. A stream that claims 1 GB in a file
    // of 4096 bytes is refused before any memory is allocated for it. An empty stream also counts
    // as none.
    if (!stream || gsf_input_size(stream.get()) <= 0 || gsf_input_size(stream.get()) > file.size())
        return std::nullopt;

    QByteArray content(gsf_input_size(stream.get()), Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), content.size(), reinterpret_cast<guint8 *>(content.data())))
        return std::nullopt;
    return content;
}

} // namespace quendo
