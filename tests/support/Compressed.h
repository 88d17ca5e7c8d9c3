#pragma once

// Bytes compressed as a server sends them: gzip, zlib-wrapped deflate or raw
// deflate (what some servers send as "deflate").

#include <QByteArray>
#include <zlib.h>

enum class Compression
{
    Gzip,
    Zlib,
    RawDeflate
};

inline QByteArray compressed(const QByteArray& bytes, Compression format = Compression::Gzip)
{
    const int bits = format == Compression::Gzip ? 15 + 16 : format == Compression::Zlib ? 15 : -15;
    z_stream stream = {};
    deflateInit2(&stream, 9, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}
