// The theme package with the icons of known programs, which the cloud keeps fresh. Any thread.
#pragma once

#include <cstdint>
#include <span>

namespace tidex {

// Unpacks a downloaded container over "SoftIcon.ui". False, with the installed package untouched, when it is too
// short, damaged or empty, or when the file cannot be replaced.
bool ReplaceSoftIconPackage(std::span<const uint8_t> container);

}  // namespace tidex
