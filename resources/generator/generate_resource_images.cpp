// Writes the program icon and the board picture into a folder, or the Linux desktop's icons:
//   generate_resource_images <folder>
//   generate_resource_images --desktop-icons <folder>   <folder>/<N>x<N>/apps/tilvorn.png for
//                                                       each of DESKTOP_ICON_SIZES
// The build embeds the files committed in resources/; run this (or the update_resource_images
// target) after changing how they are drawn, and commit the result. The desktop's icons are built
// for the Linux package and not committed.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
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

bool WriteResourceImages(const std::filesystem::path& folder) {
    std::vector<IconImage> icons;
    for (int size : ICON_SIZES) icons.push_back(DrawBrickIcon(size));

    bool written = WriteFile(folder / "tilvorn.ico", EncodeIconFile(icons));
    return WriteFile(folder / "board_picture.bmp", EncodeBitmapFile(DrawBoardPicture())) && written;
}

bool WriteDesktopIcons(const std::filesystem::path& folder) {
    bool written = true;
    for (int size : DESKTOP_ICON_SIZES) {
        const std::filesystem::path apps =
            folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        written = WriteFile(apps / "tilvorn.png", EncodePngFile(DrawBrickIcon(size))) && written;
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    const bool desktopIcons = argc == 3 && std::strcmp(argv[1], "--desktop-icons") == 0;
    if (argc != 2 && !desktopIcons) {
        std::fprintf(stderr, "usage: %s <folder>\n       %s --desktop-icons <folder>\n", argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    if (!(desktopIcons ? WriteDesktopIcons(folder) : WriteResourceImages(folder))) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.string().c_str());
        return 1;
    }
    return 0;
}
