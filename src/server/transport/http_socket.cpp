/*
 * Answers one HTTP request per connection from a fixed table of pages, then closes. Read parses
 * the request under size and time limits, finds the page by its path, decodes the fields and
 * passes the page's answer to Respond. The pending read, write and timer hold the exchange alive,
 * and its lifetime is what counts against the limit on open connections.
 */
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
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
  HttpExchange(Socket socket, std::shared_ptr<const HttpPages> pages, std::shared_ptr<ConnectionCosts> costs)
      : socket_(std::move(socket)),
        pages_(std::move(pages)),
        costs_(std::move(costs)),
        buffer_(costs_->limits.http_request),
        timer_(socket_.get_executor()) {
    ++costs_->http_connections;
    // Header and body are each held to the limit; whichever is passed, or a full buffer, ends in
    // "payload too large".
    parser_.header_limit(static_cast<uint32_t>(costs_->limits.http_request));
    parser_.body_limit(costs_->limits.http_request);
  }

  ~HttpExchange() { --costs_->http_connections; }

  void Read() {
    // A client that takes too long, to ask or to take the answer, loses the connection.
    timer_.expires_after(costs_->limits.http_time);
    // One wait covers both the reading and the answer, as it is not set again between them.
    // Closing the socket makes the pending operation fail, which ends the exchange.
    timer_.async_wait([this, keep = shared_from_this()](error_code error) {
      if (!error) socket_.close(error);
    });
    http::async_read(socket_, buffer_, parser_, [this, keep = shared_from_this()](error_code error, size_t) {
      if (error == http::error::end_of_stream || error == boost::asio::error::operation_aborted) return End();
      if (error == http::error::body_limit || error == http::error::header_limit ||
          error == http::error::buffer_overflow) {
        return Respond(http::status::payload_too_large);
      }
      if (error && !parser_.is_header_done()) return Respond(http::status::bad_request);
      const auto& request = parser_.get();
      const auto target = request.target();
      // The query is no part of the key: "/a?b=1" looks up "/a". Without a "?" find gives npos,
      // and substr takes the whole target.
      const auto page = pages_->find(std::string_view(target.substr(0, target.find('?'))));
      if (page == pages_->end()) return Respond(http::status::not_found);
      const bool is_form = page->second.takes_forms && request.method() == http::verb::post;
      // Even HEAD is refused; the Allow header names what this page takes.
      if (request.method() != http::verb::get && !is_form) {
        response_.set(http::field::allow, page->second.takes_forms ? "GET, POST" : "GET");
        return Respond(http::status::method_not_allowed);
      }
      const std::string_view path(target.data(), target.size());
      const size_t query = path.find('?');
      // A posted form is read from the body alone, and a query in its address is ignored. A GET
      // without "?" yields no fields.
      const HttpFields fields = DecodeHttpFields(is_form                           ? std::string_view(request.body())
                                                 : query == std::string_view::npos ? std::string_view()
                                                                                   : path.substr(query + 1));
      response_.set(http::field::content_type, "application/json");
      response_.body() = page->second.answer(fields);
      Respond(http::status::ok);
    });
  }

 private:
  void Respond(http::status status) {
    response_.result(status);
    response_.keep_alive(false);
    // Sets Content-Length from the body, so the body must be in place before Respond is called; a
    // refusal goes out with an empty one.
    response_.prepare_payload();
    // The response is a member because the write reads from it after this method has returned.
    http::async_write(socket_, response_, [this, keep = shared_from_this()](error_code error, size_t) {
      socket_.shutdown(Socket::shutdown_send, error);
      End();
    });
  }

  // The waiting timer also owns the exchange. Without the cancel, a finished one would keep its
  // place among the open connections until the time ran out.
  void End() { timer_.cancel(); }

  Socket socket_;
  std::shared_ptr<const HttpPages> pages_;
  std::shared_ptr<ConnectionCosts> costs_;
  boost::beast::flat_buffer buffer_;
  boost::asio::steady_timer timer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
};

int HexDigit(char letter) {
  if (letter >= '0' && letter <= '9') return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  return -1;
}

// "+" is a blank, and "%41" the byte 0x41; a "%" that is not followed by two digits stands as it is.
std::string DecodeComponent(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      // For "%41" this is 4 * 16 + 1 = 65, the letter A. The result is not decoded again, so
      // "%2541" becomes "%41".
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

// Splits before it decodes, so an encoded "&" or "=" stays within its field: "a=1&b=x%26y" gives a
// = "1" and b = "x&y".
HttpFields DecodeHttpFields(std::string_view encoded) {
  HttpFields fields;
  while (!encoded.empty()) {
    const size_t end = std::min(encoded.find('&'), encoded.size());
    const std::string_view pair = encoded.substr(0, end);
    const size_t equals = std::min(pair.find('='), pair.size());
    // A pair without a name, such as "=1" or the gap in "a=1&&b=2", is skipped; a name without "="
    // gets an empty value.
    if (equals > 0) {
      // For "a" alone, equals is 1 and the value starts at min(2, 1) = 1, the end of the pair;
      // substr would throw for a start beyond it.
      fields.emplace(DecodeComponent(pair.substr(0, equals)),
                     DecodeComponent(pair.substr(std::min(equals + 1, pair.size()))));
    }
    // The last pair has no "&" after it, so the step is held to what is left; removing more than
    // that is undefined.
    encoded.remove_prefix(std::min(end + 1, encoded.size()));
  }
  return fields;
}

void ServeHttp(Socket socket, std::shared_ptr<const HttpPages> pages, const std::shared_ptr<ConnectionCosts>& costs) {
  if (costs->http_connections >= costs->limits.http_connections) return;  // closed as it goes
  // The handlers that Read starts take over ownership, so the exchange outlives this call.
  std::make_shared<HttpExchange>(std::move(socket), std::move(pages), costs)->Read();
}

}  // namespace server
