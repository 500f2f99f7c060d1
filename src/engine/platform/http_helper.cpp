/*
 * Builds POST and GET requests and hands them to the engine's HTTP client, which runs `done`
 * later, so neither call waits for an answer.
 */
#include "engine/platform/http_helper.h"

#include <utility>

#include "engine/core/engine.h"

namespace engine {

std::string HttpHelper::userAgent;

void HttpHelper::Post(const std::string& url, const std::string& postData, HttpCallback done) {
  HttpRequest r;
  r.method = "POST";
  r.url = url;
  // The text is already UTF-8; it is sent byte for byte.
  r.body = postData;
  // An empty value removes the header, so Expect is left out, and so is User-Agent while
  // `userAgent` is empty.
  r.headers = {{"Content-Type", "application/json"},
               {"Accept", "*/*"},
               {"User-Agent", userAgent},
               {"Expect", ""},
               {"Connection", "close"}};
  r.failOnErrorStatus = true;
  r.closeConnection = true;
  Engine::Get().http().Send(std::move(r), std::move(done));
}

void HttpHelper::Get(const std::string& url, HttpCallback done) {
  HttpRequest r;
  r.url = url;
  Engine::Get().http().Send(std::move(r), std::move(done));
}

}  // namespace engine
