// The hall's name for the pyramid bloom.
#pragma name ToVaren/Common/Bloom
#pragma include custom_custombloom.shader
