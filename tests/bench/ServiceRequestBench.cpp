#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/Http.h"
#include "services/AntiAddictionRules.h"
#include "services/ContentReview.h"
#include "services/ServiceSettings.h"
#include "tests/unit/engine/crypto/RsaTestKey.h"

namespace {

// What the confirm button costs the main thread before the request goes out: the
// short key, two AES texts and the RSA wrap.
void BM_VerificationPackage(benchmark::State& state) {
    const std::string pem = RsaTestKey().PublicPem();
    for (auto _ : state) {
        const std::string key = RandomKey::GetRandomString(5, true, true, true, true, "");
        benchmark::DoNotOptimize(AES::AESEncrypt("张三", key));
        benchmark::DoNotOptimize(AES::AESEncrypt("11010519491231002X", key));
        benchmark::DoNotOptimize(RSAPEM::Encrypt(pem, key));
    }
}
BENCHMARK(BM_VerificationPackage);

// The review request's body and its two HMACs.
void BM_SignReviewRequest(benchmark::State& state) {
    ServiceSettings settings;
    settings.reviewAccessKey = "0123456789abcdef0123456789abcdef";
    settings.reviewSecretKey = "fedcba9876543210fedcba9876543210";
    SetServices(settings);
    int64_t ts = 1749328200;
    for (auto _ : state) benchmark::DoNotOptimize(ContentSecurityTool::Instance().Sign("星辰号", ts++));
    SetServices(ServiceSettings{});
}
BENCHMARK(BM_SignReviewRequest);

// The main thread's share of one HTTP request: handing it to a worker. The request
// goes to a port nobody listens on, so the workers end at once.
void BM_TransportSend(benchmark::State& state) {
    engine::MainThreadQueue queue;
    auto transport = engine::net::MakeCurlTransport(queue);
    engine::net::HttpRequest request;
    request.url = "http://127.0.0.1:9/none";
    request.timeoutSeconds = 0.5;
    int replies = 0;
    for (auto _ : state) {
        transport->Send(request, [&replies](engine::net::HttpReply) { ++replies; });
        state.PauseTiming();
        queue.Drain();
        state.ResumeTiming();
    }
    transport.reset();
    queue.Drain();
    benchmark::DoNotOptimize(replies);
}
BENCHMARK(BM_TransportSend)->Iterations(500);

}  // namespace
