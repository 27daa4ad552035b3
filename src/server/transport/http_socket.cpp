#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "server/transport/sockets.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using boost::system::error_code;

class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
 public:
  HttpExchange(Socket socket, std::string server_list)
      : socket_(std::move(socket)), server_list_(std::move(server_list)) {}

  void Read() {
    http::async_read(socket_, buffer_, request_, [this, keep = shared_from_this()](error_code error, size_t) {
      if (!error) Respond();
    });
  }

 private:
  void Respond() {
    const auto target = request_.target();
    if (request_.method() == http::verb::get && target.substr(0, target.find('?')) == kServerListPath) {
      response_.set(http::field::content_type, "application/json");
      response_.body() = server_list_;
    } else {
      response_.result(http::status::not_found);
    }
    response_.keep_alive(false);
    response_.prepare_payload();
    http::async_write(socket_, response_, [this, keep = shared_from_this()](error_code error, size_t) {
      socket_.shutdown(Socket::shutdown_send, error);
    });
  }

  Socket socket_;
  std::string server_list_;
  boost::beast::flat_buffer buffer_;
  http::request<http::empty_body> request_;
  http::response<http::string_body> response_;
};

}  // namespace

void ServeHttp(Socket socket, std::string server_list) {
  std::make_shared<HttpExchange>(std::move(socket), std::move(server_list))->Read();
}

}  // namespace server
