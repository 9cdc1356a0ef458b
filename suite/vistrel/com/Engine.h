// The objects that the class factories make: the engine, the page loader and the resource table. UI thread.
#pragma once

#include "win/Com.h"

namespace vistrel {

ComPtr<IUnknown> CreateEngine();
ComPtr<IUnknown> CreateLoader();
ComPtr<IUnknown> CreateResourceTable();

}  // namespace vistrel
