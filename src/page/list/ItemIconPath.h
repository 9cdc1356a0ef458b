// The picture that stands for an item in a list. UI thread.
#pragma once

#include <tidex/Item.h>

#include <string>

namespace tidex {

// The path of a picture, or of a program file whose icon is to be used; empty without an item or an icon name.
// A software icon that the theme lacks falls back to the places that the rules name, and then to the default icon.
std::wstring GetItemIconPath(IItem* item);

}  // namespace tidex
