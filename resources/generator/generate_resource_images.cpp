// Writes the program icon and the board picture into a folder:
//   generate_resource_images <folder>
// The build embeds the files committed in resources/; run this (or the update_resource_images
// target) after changing how they are drawn, and commit the result.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "board_picture.h"
#include "brick_icon.h"
#include "image_files.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    std::vector<IconImage> icons;
    for (int size : ICON_SIZES) icons.push_back(DrawBrickIcon(size));

    bool written = WriteFile(folder / "tilvorn.ico", EncodeIconFile(icons));
    written = WriteFile(folder / "board_picture.bmp", EncodeBitmapFile(DrawBoardPicture())) && written;
    if (!written) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.string().c_str());
        return 1;
    }
    return 0;
}
