// TLS peers are verified: a server with a certificate nobody vouches for is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

namespace bix::test {
namespace {

namespace fs = std::filesystem;

// Writes a fresh self-signed certificate for 127.0.0.1 and its key.
bool WriteSelfSigned(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    if (!key || !x) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from now for 3600 seconds, so an expired date cannot be the reason the client refuses
    // it.
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the certificate is signed with its own key, which
    // makes it self-signed: no authority stands behind it.
    X509_set_issuer_name(x, name);
    // X509_sign returns the size of the signature, or 0 on failure, hence the comparison with 0.
    bool ok = X509_sign(x, key, EVP_sha256()) > 0;
    FILE* c = std::fopen(certPath.c_str(), "w");
    FILE* k = std::fopen(keyPath.c_str(), "w");
    // The key is written without a cipher or passphrase, so the server can load it unattended.
    ok = ok && c && k && PEM_write_X509(c, x) &&
         PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c) std::fclose(c);
    if (k) std::fclose(k);
    X509_free(x);
    EVP_PKEY_free(key);
    return ok;
}

TEST(HttpTls, UntrustedCertificateIsRefused) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("bix-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    ASSERT_TRUE(WriteSelfSigned(cert, key));
    httplib::SSLServer svr(cert.c_str(), key.c_str());
    ASSERT_TRUE(svr.is_valid());
    // Written on the server thread and read only after the join below, which makes the plain bool
    // sufficient.
    bool served = false;
    svr.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("hola", "text/plain");
    });
    svr.set_keep_alive_max_count(1);
    int port = svr.bind_to_any_port("127.0.0.1");
    std::thread th([&] { svr.listen_after_bind(); });

    auto reply = Http::Get("https://127.0.0.1:" + std::to_string(port) + "/hello");
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!reply.IsDone() && std::chrono::steady_clock::now() < end) {
        HttpClient::Instance().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Stopping makes listen_after_bind return; without it the join would wait forever.
    svr.stop();
    th.join();
    fs::remove_all(dir);

    // The checks wait until the thread is joined and the files are gone: a failing ASSERT returns
    // at once, and destroying a thread that is still joinable ends the whole program.
    ASSERT_TRUE(reply.IsDone());
    EXPECT_FALSE(reply.value().ok());
    // Status 0 shows that the exchange ended before any HTTP reply, so the failure is not an error
    // page from the server.
    EXPECT_EQ(reply.value().status, 0);
    EXPECT_TRUE(reply.value().text.empty());
    EXPECT_FALSE(served) << "the request went through to an unverified peer";
}

}  // namespace
}  // namespace bix::test
