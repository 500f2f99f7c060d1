/*
 * Holds the debug lines in one static queue, created on first use; it takes no lock, so callers on
 * several threads must synchronise themselves.
 */
#include "framework/debug_log.h"

#include "engine/core/log.h"

namespace drelmoor {
namespace {

std::deque<std::string>& queue() {
  static std::deque<std::string> q;
  return q;
}

}  // namespace

void DebugLog::Add(std::string text) {
  // Logged first, because the move below leaves text with unspecified contents.
  engine::Log(text);
  auto& q = queue();
  q.push_back(std::move(text));
  while (q.size() > kMaxLines) q.pop_front();
}

const std::deque<std::string>& DebugLog::lines() {
  return queue();
}

std::vector<std::string> DebugLog::TakeAll() {
  auto& q = queue();
  std::vector<std::string> out(std::make_move_iterator(q.begin()),
                               std::make_move_iterator(q.end()));
  q.clear();
  return out;
}

void DebugLog::Clear() {
  queue().clear();
}

}  // namespace drelmoor
