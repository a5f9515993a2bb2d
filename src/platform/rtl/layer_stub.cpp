// Until the layer's first source lands.
