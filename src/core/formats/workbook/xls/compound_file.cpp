/*
 * Takes one named stream out of a compound file, or wraps one stream into a new file, in memory
 * and through libgsf. Each GLib object sits in an owner that drops its reference on return or
 * throw, so the bytes are copied out before that.
 */
#include "core/formats/workbook/xls/compound_file.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <memory>

// GLib has members of this name.
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")

namespace quimbel {
namespace {

template <typename T>
std::unique_ptr<T, void (*)(gpointer)> ownGsf(T* object)
{
    if (!object)
        throw Error(tr("Le fichier est endommagé ou n'est pas au format Excel 97-2003"));
    return {object, g_object_unref};
}

const guint8* gsfBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const guint8*>(bytes.constData());
}

} // namespace

QByteArray readCompoundStream(const QByteArray& file, const char* name)
{
    // The input works on the buffer of `file` without copying or freeing it.
    const auto input = ownGsf(gsf_input_memory_new(gsfBytes(file), file.size(), false));
    const auto container = ownGsf(gsf_infile_msole_new(input.get(), nullptr));
    const auto stream = ownGsf(gsf_infile_child_by_name(container.get(), name));
    const gsf_off_t size = gsf_input_size(stream.get());
    // The container itself states this size, so it is compared with the file's before a read of
    // that length is tried.
    const guint8* bytes =
        size <= file.size() ? gsf_input_read(stream.get(), size, nullptr) : nullptr;
    if (!bytes)
        throw Error(tr("Le fichier est tronqué"));
    return {reinterpret_cast<const char*>(bytes), qsizetype(size)};
}

QByteArray compoundFileOf(const char* name, const QByteArray& stream)
{
    const auto output = ownGsf(gsf_output_memory_new());
    const auto container = ownGsf(gsf_outfile_msole_new(output.get()));
    const auto child = ownGsf(gsf_outfile_new_child(container.get(), name, false));
    // Order matters: the child is closed first, then the container, which completes the output
    // when it closes. The bytes may be fetched only after that.
    if (!gsf_output_write(child.get(), stream.size(), gsfBytes(stream)) ||
        !gsf_output_close(child.get()) || !gsf_output_close(GSF_OUTPUT(container.get())))
        throw Error(tr("Mémoire insuffisante"));
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get()));
    return {reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(output.get()))};
}

} // namespace quimbel
