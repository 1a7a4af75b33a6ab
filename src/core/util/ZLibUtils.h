#pragma once

/// Compresses or expands a buffer in one call, in the zlib or the gzip format. Each function gives the number of bytes
/// written, -1 when the output is too small or the input is corrupt, and 0 when zlib cannot start.
class ZLibUtils {
public:
    static int compress(const void* input, unsigned length, void* output, unsigned capacity);
    static int uncompress(const void* input, unsigned length, void* output, unsigned capacity);
    static int gzcompress(const void* input, unsigned length, void* output, unsigned capacity);
    static int gzuncompress(const void* input, unsigned length, void* output, unsigned capacity);
};
