#include "program_lifecycle.h"

#include "exit_routine.h"
#include "fatal_error.h"
#include "floating_point_reset.h"
#include "hotkey_design.h"
#include "hotkey_registry.h"
#include "main_window.h"
#include "message_delivery.h"
#include "planned_mode_item.h"
#include "probe_slots.h"
#include "program_options.h"
#include "run_control.h"
#include "run_state.h"
#include "system_libraries.h"
#include "windows_screen_services.h"

namespace {

// What the program holds from start-up to its end.
struct ProgramRecord {
    ProbeSlots* probeSlots = nullptr;
    int32_t startIdentifier = 0;  // Ctrl+Z's identifier, or 0 when the system refused it
    int32_t stopIdentifier = 0;   // Ctrl+X's identifier, or 0 when the system refused it
    bool plannedAtStart = false;  // --plan
};

ProgramRecord program;

// Runs inside window creation, while the window is still hidden and before the message loop starts.
void OnWindowCreated() {
    // A letter's virtual-key code is the letter itself.
    const auto [start, stop] = HOTKEY_DESIGN;
    program.startIdentifier = AddHotkey(MainWindowHandle(), FeedbackReceiverHandle(), MOD_CONTROL, start.letter);
    program.stopIdentifier = AddHotkey(MainWindowHandle(), FeedbackReceiverHandle(), MOD_CONTROL, stop.letter);
    WindowsScreenServices().AcquireScreen();
    // Without the item the program still plays, by the sweep.
    AddPlannedModeItem(MainWindowHandle(), program.plannedAtStart);
    TheRunState().stopped = 1;  // from here on a start hotkey begins a run
}

// Runs at WM_DESTROY, inside whatever dispatched the close: the message loop, or a run's message pump,
// which then never regains control.
void OnWindowDestroying() {
    RemoveHotkey(MainWindowHandle(), program.startIdentifier);
    RemoveHotkey(MainWindowHandle(), program.stopIdentifier);
    WindowsScreenServices().ReleaseScreen();
    EndProgram(0);
}

// 标签1's feedback event: a hotkey press. A start returns only when its run has stopped.
void OnHotkeyFeedback(int32_t identifier, int32_t) {
    HandleHotkey(TheRunState(), *program.probeSlots, WindowsScreenServices(), identifier);
}

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DeliverMessage(message);
}

}  // namespace

int StartProgram(HINSTANCE instance, const std::vector<std::wstring>& arguments) {
    RestrictLibrarySearchToSystemFolder();
    ResetFloatingPoint();
    const ParsedOptions parsed = ParseProgramOptions(arguments);
    if (parsed.refused) EndWithRefusedArgument(*parsed.refused);
    if (parsed.versionAsked) EndWithVersionShown();
    SetWindowsReadMode(parsed.options.reads);
    program.plannedAtStart = parsed.options.planned;
    program.probeSlots = CreateProbeSlots();
    if (!program.probeSlots) EndWithFatalError(L"内存不足，无法启动。");
    RegisterExitRoutine(ReleaseProbeSlots);

    MainWindowEvents events;
    events.created = OnWindowCreated;
    events.destroying = OnWindowDestroying;
    events.label1Feedback = OnHotkeyFeedback;
    if (!LoadMainWindow(instance, events)) EndWithFatalError(L"无法创建主窗口。");

    if (MainWindowHandle()) RunMessageLoop();
    return 0;
}

void EndProgram(UINT code) {
    RunExitRoutine();
    FreeBoundSystemLibraries();
    ExitProcess(code);
}
