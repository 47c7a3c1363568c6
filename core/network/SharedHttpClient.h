#pragma once

namespace net {
class HttpClient;
}

namespace core {

// The one HTTP client of the REST calls, so they share keep-alive connections. Made on first use as a
// child of the application object, and deleted with it.
class SharedHttpClient {
public:
    static net::HttpClient& get();
};

} // namespace core
