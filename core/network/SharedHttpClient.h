#pragma once

namespace net {
class HttpClient;
}

namespace core {

// The one HTTP client of the REST calls, so they share keep-alive connections. Made on first use as a
// child of the application object, and deleted with it.
class SharedHttpClient {
public:
    // The longest time limits the client takes from the settings, in seconds: the app refuses longer ones at
    // start, and a value out of range is bounded here (in milliseconds it would overflow).
    static constexpr int MaxConnectTimeoutSeconds = 120;
    static constexpr int MaxTimeoutSeconds = 600;

    static net::HttpClient& get();
};

} // namespace core
