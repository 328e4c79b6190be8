// A library that stands for one planted beside the program: the library search must not find it
// once the program has restricted it to the system folder.
extern "C" __declspec(dllexport) int TilvornPlantedLibraryMarker() {
    return 1;
}
