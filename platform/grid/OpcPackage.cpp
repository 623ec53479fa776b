/*
 * Builds a zip archive in a memory buffer with libzip and reads the finished bytes back. addPart()
 * only registers data; libzip compresses and writes it in finish(), on closing. The first failure
 * is kept in failed_ and makes later calls do nothing.
 */
#include "platform/grid/OpcPackage.h"

#include <zip.h>

OpcPackage::OpcPackage()
{
    zip_error_t error;
    zip_error_init(&error);
    buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer_) {
        // The buffer outlives the archive, which would free it on closing: the package is read from it.
        zip_source_keep(buffer_);
        archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error);
    }
    failed_ = !archive_;
    zip_error_fini(&error);
}

OpcPackage::~OpcPackage()
{
    if (archive_)
        zip_discard(archive_);
    if (buffer_)
        zip_source_free(buffer_);
}

void OpcPackage::addPart(const QString& name, QByteArray content)
{
    if (failed_)
        return;
    // libzip does not copy the bytes and reads them only on closing, so contents_ must hold them
    // until then. Growth of the vector moves the QByteArray objects but not their data.
    const QByteArray& kept = contents_.emplace_back(std::move(content));
    zip_source_t* source = zip_source_buffer(archive_, kept.constData(), zip_uint64_t(kept.size()), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns the source only once it was added; before that it must be freed here.
        if (source)
            zip_source_free(source);
        failed_ = true;
        return;
    }
    failed_ = zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0;
}

std::optional<QByteArray> OpcPackage::finish()
{
    if (failed_ || !archive_)
        return std::nullopt;
    const int closed = zip_close(archive_);
    // After a failed close the archive is still open, and the destructor discards it.
    if (closed != 0)
        return std::nullopt;
    archive_ = nullptr;
    contents_.clear();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer_, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(buffer_) != 0)
        return std::nullopt;
    QByteArray package(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer_, package.data(), stat.size);
    zip_source_close(buffer_);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return package;
}
