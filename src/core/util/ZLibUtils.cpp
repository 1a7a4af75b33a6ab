/*
 * Compresses and expands whole buffers through zlib, each in a single call on memory that the
 * caller provides. The four public functions differ only in the window and memory level they pass
 * on; streamOver describes the two buffers, and deflateAll or inflateAll starts zlib, runs it
 * once, frees its state and turns the outcome into a byte count or an error value.
 */
#include "core/util/ZLibUtils.h"

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kZlibWindow = MAX_WBITS;
// Adding 16 to the window bits makes zlib use a gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

z_stream streamOver(const void* input, unsigned length, void* output, unsigned capacity) {
    // Zeroed allocator fields make zlib use its default memory functions.
    z_stream stream{};
    stream.next_in = static_cast<const Bytef*>(input);
    stream.avail_in = length;
    stream.next_out = static_cast<Bytef*>(output);
    stream.avail_out = capacity;
    return stream;
}

// The stream is taken by value, which works only because zlib has not been started on it yet: its
// state points back to the stream it was started with.
int deflateAll(z_stream stream, int window, int memoryLevel) {
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        deflateEnd(&stream);
        fmt::print("compression initialization failed, quit!\n");
        return 0;
    }
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    // With Z_FINISH, only Z_STREAM_END means that all the output fitted; Z_OK here still means
    // that data is left over.
    if (result != Z_STREAM_END) {
        fmt::print("compression failed, deflate return: {}\n", result);
        return -1;
    }
    fmt::print("compression succed, before compression size is {} after compressione size is {}\n", stream.total_in,
               stream.total_out);
    // The totals are fields of the stream itself, so they can still be read after deflateEnd.
    return static_cast<int>(stream.total_out);
}

int inflateAll(z_stream stream, int window) {
    if (inflateInit2(&stream, window) != Z_OK) {
        inflateEnd(&stream);
        fmt::print("decompression initialization failed, quit!\n");
        return 0;
    }
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        fmt::print("decompression failed, inflate return: {}\n", result);
        return -1;
    }
    fmt::print("decompress succed, before decompress size is {} after decompress size is {}\n", stream.total_in,
               stream.total_out);
    return static_cast<int>(stream.total_out);
}

}  // namespace

int ZLibUtils::compress(const void* input, unsigned length, void* output, unsigned capacity) {
    return deflateAll(streamOver(input, length, output, capacity), kZlibWindow, kDefaultMemoryLevel);
}

int ZLibUtils::uncompress(const void* input, unsigned length, void* output, unsigned capacity) {
    return inflateAll(streamOver(input, length, output, capacity), kZlibWindow);
}

int ZLibUtils::gzcompress(const void* input, unsigned length, void* output, unsigned capacity) {
    return deflateAll(streamOver(input, length, output, capacity), kGzipWindow, MAX_MEM_LEVEL);
}

int ZLibUtils::gzuncompress(const void* input, unsigned length, void* output, unsigned capacity) {
    return inflateAll(streamOver(input, length, output, capacity), kGzipWindow);
}
