// Makes the component that a "component" element of the rules file names.
#pragma once

#include <memory>
#include <string_view>

#include "data/components/Component.h"
#include "data/engine/EngineContext.h"
#include "win/Com.h"

namespace tidex {

// Null for an unknown id, and for the search cookies, which only exist inside the cookie component.
ComPtr<IComponent> CreateComponent(std::wstring_view id, std::shared_ptr<CEngineContext> engine);

}  // namespace tidex
