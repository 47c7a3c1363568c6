#pragma once

class HttpClient;

// The one HTTP client of the REST calls, so they share keep-alive connections. Made on first use as a
// child of the application object, and deleted with it.
class SharedHttpClient {
public:
    static HttpClient& get();
};
