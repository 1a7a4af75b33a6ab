/*
 * Checks PNG decoding, whole and in bands of rows, against libpng's own simple reader. Small files
 * are built in memory in a chosen pixel format, and can be spoiled in a way that leaves their
 * checksum fitting. The whole picture is compared with the simple reader's, and the joined bands
 * with the whole, so a fault in either way of decoding shows up as a pixel with its place. Broken
 * files must end in false or an empty result.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <vector>

#include "engine/render/Image.h"

using namespace engine;

namespace {

// Ten rows divide by neither 3 nor 4, so the last band of those sizes is a short one, and 70
// pixels can't need more than the 256 entries of a colour map.
constexpr int kWidth = 7;
constexpr int kHeight = 10;

/// A PNG file in that format of a picture with few colours, for a colour map, and several levels of alpha.
std::string pngOf(uint32_t format) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 20), 200,
                                     static_cast<uint8_t>(255 - (x + y) % 3 * 100)});
        }
    }
    // The library's own reader turns the pixels into the format, colour map included.
    png_image image{.version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = PNG_FORMAT_RGBA};
    size_t size = 0;
    png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr);

    png_image reader{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&reader, file.data(), file.size());
    // Beginning to read sets the format to the file's own, so the wanted one has to be set
    // afterwards, and before the two sizes below, which are computed from it.
    reader.format = format;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(reader));
    std::vector<uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(reader));
    // Formats without alpha need a background to blend see-through pixels onto.
    const png_color black{};
    EXPECT_TRUE(png_image_finish_read(&reader, &black, pixels.data(), 0, colourMap.data())) << reader.message;

    png_image_write_get_memory_size(reader, size, 0, pixels.data(), 0, colourMap.data());
    file.assign(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&reader, file.data(), &size, 0, pixels.data(), 0, colourMap.data()));
    file.resize(size);
    return file;
}

/// The first IDAT chunk's data damaged, under a checksum that fits, so that only the decoder can tell.
std::string damaged(std::string file) {
    const size_t type = file.find("IDAT");
    // A PNG chunk is a four-byte length, the type, the data and a checksum. The two lower length
    // bytes are enough for a chunk under 65536 bytes.
    const size_t length = static_cast<uint8_t>(file[type - 2]) << 8 | static_cast<uint8_t>(file[type - 1]);
    for (size_t i = length / 3; i < length; i += 5) file[type + 4 + i] ^= 0x5A;
    // The checksum covers the four type bytes and the data, not the length. It is stored with its
    // highest byte first, so the loop fills it from the end.
    uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(&file[type]), 4 + length);
    for (int i = 3; i >= 0; --i, checksum >>= 8) file[type + 4 + length + i] = static_cast<char>(checksum & 0xFF);
    return file;
}

/// The file as the library's own simple reader gives it, eight-bit RGBA with straight alpha.
Image readBySimpleReader(std::string_view file) {
    png_image reader{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&reader, file.data(), file.size()));
    reader.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
    EXPECT_TRUE(png_image_finish_read(&reader, nullptr, image.pixels().data(), 0, nullptr)) << reader.message;
    return image;
}

void expectSamePixels(const Image& expected, const Image& actual, const std::string& what) {
    // ASSERT leaves just this function, and does so before pixels outside a picture of another
    // size are read.
    ASSERT_EQ(expected.getSize(), actual.getSize()) << what;
    for (int y = 0; y < expected.getHeight(); ++y) {
        for (int x = 0; x < expected.getWidth(); ++x) {
            const Color a = expected.at(x, y);
            const Color b = actual.at(x, y);
            EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << what << " at " << x << ", " << y;
        }
    }
}

/// The bands put back together, with a check of each band's place and size.
std::optional<Image> joinBands(std::string_view file, int rows) {
    Image whole(kWidth, kHeight);
    int nextRow = 0;
    const bool read = Image::decodeInBands(file, rows, [&](int row, Image& band) {
        EXPECT_EQ(row, nextRow);
        EXPECT_EQ(band.getWidth(), kWidth);
        // At 3 rows a band, the bands start at 0, 3, 6 and 9 with heights 3, 3, 3 and 1; at 64
        // there is a single band of 10.
        EXPECT_EQ(band.getHeight(), std::min(rows, kHeight - row));
        for (int y = 0; y < band.getHeight(); ++y) {
            for (int x = 0; x < kWidth; ++x) whole.at(x, row + y) = band.at(x, y);
        }
        nextRow += band.getHeight();
    });
    // Bands handed over before a failure are dropped, so half a picture can't pass for a whole
    // one.
    if (!read) return std::nullopt;
    EXPECT_EQ(nextRow, kHeight);
    return whole;
}

TEST(ImageTest, TheWholeDecodingAndItsBandsHoldTheFilesPixelsInEveryFormat) {
    const std::vector<uint32_t> formats{PNG_FORMAT_RGBA,
                                        PNG_FORMAT_RGB,
                                        PNG_FORMAT_GRAY,
                                        PNG_FORMAT_GA,
                                        PNG_FORMAT_RGBA_COLORMAP,
                                        PNG_FORMAT_RGB_COLORMAP,
                                        PNG_FORMAT_LINEAR_RGB_ALPHA};
    for (const uint32_t format : formats) {
        const std::string file = pngOf(format);
        const std::optional<Image> whole = Image::decode(file);
        ASSERT_TRUE(whole) << format;
        // Sixteen-bit linear channels are cut to their top eight bits, which the simple reader does not do.
        if (format != PNG_FORMAT_LINEAR_RGB_ALPHA) {
            expectSamePixels(readBySimpleReader(file), *whole, "format " + std::to_string(format));
        }
        for (const int rows : {1, 3, kHeight, 64}) {
            const std::optional<Image> joined = joinBands(file, rows);
            ASSERT_TRUE(joined) << format << " in bands of " << rows;
            expectSamePixels(*whole, *joined,
                             "format " + std::to_string(format) + " in bands of " + std::to_string(rows));
        }
    }
}

TEST(ImageTest, ADamagedFileEndsTheBandsWithFalse) {
    const std::string file = pngOf(PNG_FORMAT_RGBA);
    // The header of the damaged file must still read, so that its failures below come from the
    // pixel data.
    ASSERT_TRUE(Image::measure(damaged(file)));
    EXPECT_FALSE(joinBands(damaged(file), 4));
    // The missing byte belongs to the checksum of the closing chunk, so the pixel data is
    // complete, and still the result must be false.
    EXPECT_FALSE(joinBands(file.substr(0, file.size() - 1), 4));
    EXPECT_FALSE(joinBands("not a picture", 4));
    EXPECT_FALSE(Image::decode(damaged(file)));
    EXPECT_FALSE(Image::decode(file.substr(0, file.size() - 1)));
}

}  // namespace
