#pragma once

#include "api/Api.h"

#include <utility>

/// @brief The client's requests without an endpoint's decoding, for the tests
/// of the wire itself (how an answer reads, whatever the endpoint) and of the
/// service's answers (every member a record is made of, with its type).
///
/// The application reaches the endpoints through the typed calls of
/// api/Endpoints.h alone; a test of what those send checks the request the
/// service received.
class RawApi
{
public:
    using Options = Api::CallOptions;

    explicit RawApi(Api &api)
        : m_api(api)
    { }

    /// The answer to `endpoint` as it was read; a GET with the token unless `options` say otherwise.
    QCoro::Task<Json> call(QString endpoint, Options options = {}) const
    {
        return m_api.call(std::move(endpoint), std::move(options));
    }

    QCoro::Task<Json> get(QString endpoint, QueryItems query = {}) const
    {
        return call(std::move(endpoint), { .query = std::move(query) });
    }

    QCoro::Task<Json> post(QString endpoint, Json body) const
    {
        return call(std::move(endpoint), { .body = std::move(body), .method = "POST" });
    }

    /// The upload's answer as it was read.
    QCoro::Task<Json> upload(TrackUpload upload) const { return m_api.upload(std::move(upload)); }

private:
    Api &m_api;
};
