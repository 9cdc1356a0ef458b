// How the cloud wants the suite's cleaning tools advertised. Any thread.
#pragma once

#include <atomic>

namespace tidex {

// The members are named as the answer's fields are.
struct CToolShowConfig {
  std::atomic<int> ca_show = 0;
  std::atomic<int> cwx_show = 0;
  std::atomic<int> ca_showtimes = 3;
  std::atomic<int> cwx_showtimes = 3;
};

inline CToolShowConfig& GetToolShowConfig() {
  static CToolShowConfig config;
  return config;
}

}  // namespace tidex
