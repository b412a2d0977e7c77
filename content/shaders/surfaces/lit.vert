void Displace(inout vec3 position, inout vec3 normal) {}
