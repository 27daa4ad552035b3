<Profile/>
