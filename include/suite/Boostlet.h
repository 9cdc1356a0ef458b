// Utils\Boostlet.dll: the suite's promotion of its other tools. It may be missing. UI thread only.
#pragma once

#include <suite/VistrelUIPage.h>

// Builds the page of that name inside `container`; null when there is nothing to promote.
inline constexpr char kExportCreatePromoteToolPage[] = "CreatePromoteToolPage";
using CreatePromoteToolPageFn = IVistrelUIPage*(WINAPI*)(Isite_engine* engine, Isite* container, const wchar_t* name);
