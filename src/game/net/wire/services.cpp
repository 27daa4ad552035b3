/*
 * Builds the catalogue of request and reply prototypes once, on the first call, from services.inc,
 * and finds entries by the request's descriptor.
 */
#include "game/net/wire/services.h"

#include <algorithm>
#include <vector>

namespace game {

std::span<const Service> Services() {
  static const std::vector<Service> kServices = [] {
    std::vector<Service> services = {
#define SERVICE(request, reply, name) {#name, &proto::request::default_instance(), &proto::reply::default_instance()},
#include "game/net/wire/services.inc"
#undef SERVICE
    };
    std::ranges::sort(services, {}, &Service::name);
    return services;
  }();
  return kServices;
}

const Service* FindService(const MessageType* request) {
  for (const Service& service : Services()) {
    // The address stays good after the return, since the sorted vector is static and const.
    if (service.request->GetDescriptor() == request) return &service;
  }
  return nullptr;
}

}  // namespace game
